#include <QCoreApplication>
#include <QtTest>

#include "platform/instance/SessionBusProbe.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using Endpoints = QList<SessionBusProbe::Endpoint>;
using Answer = SessionBusProbe::Answer;
Q_DECLARE_METATYPE(Endpoints)
Q_DECLARE_METATYPE(Answer)

// The bus probe against a real bus, a bus that accepts and never answers, and no bus.
class TestSessionBusProbe : public QObject {
    Q_OBJECT

    QList<int> m_sockets;

    // A listening socket that never takes a connection nor says a word: a mute bus.
    QByteArray muteSocket(const QString& name) {
        const QByteArray path = QFile::encodeName(QDir::homePath() + u'/' + name);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd, 16) != 0) {
            ::close(fd);
            return {};
        }
        m_sockets.append(fd);
        return path;
    }

private Q_SLOTS:
    void cleanupTestCase() {
        for (int fd : std::as_const(m_sockets)) {
            ::close(fd);
        }
    }

    void endpoints_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<Endpoints>("endpoints");
        QTest::newRow("path") << QByteArray("unix:path=/run/user/1000/bus")
                              << Endpoints{{false, "/run/user/1000/bus"}};
        QTest::newRow("abstract with guid")
            << QByteArray("unix:abstract=/tmp/dbus-x,guid=0123456789abcdef")
            << Endpoints{{true, "/tmp/dbus-x"}};
        QTest::newRow("escaped") << QByteArray("unix:path=/tmp/a%20b%3bc")
                                 << Endpoints{{false, "/tmp/a b;c"}};
        QTest::newRow("list in order")
            << QByteArray("tcp:host=localhost,port=1;unix:path=/a;unix:abstract=b")
            << Endpoints{{false, "/a"}, {true, "b"}};
        QTest::newRow("nothing a probe can reach")
            << QByteArray("autolaunch:;unix:tmpdir=/tmp;tcp:host=h,port=2") << Endpoints{};
        QTest::newRow("empty") << QByteArray() << Endpoints{};
    }
    void endpoints() {
        QFETCH(QByteArray, address);
        QFETCH(Endpoints, endpoints);
        QCOMPARE(SessionBusProbe::unixEndpoints(address), endpoints);
    }

    void probe() {
        PrivateSessionBus bus;
        QVERIFY(!bus.address().isEmpty());
        const Endpoints real = SessionBusProbe::unixEndpoints(bus.address());
        QVERIFY(!real.isEmpty());
        const QByteArray mute = muteSocket(QStringLiteral("mute-bus"));
        QVERIFY(!mute.isEmpty());
        const SessionBusProbe::Endpoint absent{false,
                                               QFile::encodeName(QDir::homePath() + "/no-bus")};

        QCOMPARE(SessionBusProbe::probe(real, 2000), Answer::Answers);
        QCOMPARE(SessionBusProbe::probe({{false, mute}}, 200), Answer::Mute);
        QCOMPARE(SessionBusProbe::probe({absent}, 2000), Answer::Unreachable);
        QCOMPARE(SessionBusProbe::probe({}, 2000), Answer::Unknown);
        // Clients take the first endpoint that connects, as the probe does.
        QCOMPARE(SessionBusProbe::probe(Endpoints{absent} + real, 2000), Answer::Answers);
        QCOMPARE(SessionBusProbe::probe(Endpoints{{false, mute}} + real, 200), Answer::Mute);
    }

    void aBusThatStopsAfterTheAuthenticationIsMute() {
        const QByteArray path = muteSocket(QStringLiteral("half-mute-bus"));
        const int listener = m_sockets.last();
        // Answers the AUTH line, then nothing: the toolkit's connection would wait forever.
        std::thread bus([listener] {
            const int client = ::accept(listener, nullptr, nullptr);
            char buffer[256];
            if (client >= 0 && ::read(client, buffer, sizeof(buffer)) > 0) {
                static const char ok[] = "OK 0123456789abcdef0123456789abcdef\r\n";
                [[maybe_unused]] const ssize_t sent =
                    ::send(client, ok, sizeof(ok) - 1, MSG_NOSIGNAL);
                while (::read(client, buffer, sizeof(buffer)) > 0) {
                }
            }
            if (client >= 0) {
                ::close(client);
            }
        });
        QCOMPARE(SessionBusProbe::probe({{false, path}}, 500), Answer::Mute);
        bus.join();
    }

    void aMuteBusIsAvoided() {
        const QByteArray mute = muteSocket(QStringLiteral("mute-session-bus"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + mute);
        QCOMPARE(SessionBusProbe::avoidMuteSessionBus(200), Answer::Mute);
        QCOMPARE(SessionBusProbe::silencedAddress(), "unix:path=" + mute);
        // Clients now find nothing listening and fail at once. (An empty address would read as
        // none at all, and a client with a display would start a bus of its own.)
        QVERIFY(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
        QCOMPARE(SessionBusProbe::probe(SessionBusProbe::sessionEndpoints(), 200),
                 Answer::Unreachable);
        // Unset, the runtime folder's bus socket is what clients use.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QVERIFY(!muteSocket(QStringLiteral("../runtime/bus")).isEmpty());
        QCOMPARE(SessionBusProbe::sessionEndpoints(), (Endpoints{{false, runtime + "/bus"}}));
        QCOMPARE(SessionBusProbe::avoidMuteSessionBus(200), Answer::Mute);
        QCOMPARE(SessionBusProbe::probe(SessionBusProbe::sessionEndpoints(), 200),
                 Answer::Unreachable);
        // Empty reads as unset, as clients read it: the runtime folder's socket again.
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray());
        QCOMPARE(SessionBusProbe::sessionEndpoints(), (Endpoints{{false, runtime + "/bus"}}));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestSessionBusProbe)
#include "tst_sessionbusprobe.moc"
