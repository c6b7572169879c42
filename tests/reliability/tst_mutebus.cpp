#include <QCoreApplication>
#include <QtTest>

#include <QProcess>
#include <QSocketNotifier>

#include "BuildSettings.h"
#include "ReliabilitySupport.h"
#include "platform/instance/SingleInstance.h"
#include "support/OwnProcess.h"
#include "support/TestEnvironment.h"

#include <csignal>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Session buses that stop answering: one that accepts and never says a word, one that
// answers the first line of the handshake only, and one that answers the program's probe and
// then stops (so the toolkit's own connection waits without end). The program still comes
// up, or ends within a second of SIGTERM, and the login helper keeps its bound.
enum class Silence { Mute, AfterAuthentication, AfterTheProbe };
Q_DECLARE_METATYPE(Silence)

class TestMuteBus : public QObject {
    Q_OBJECT

    // The silent bus, in this process, on its event loop.
    class SilentBus : public QObject {
    public:
        Silence silence = Silence::Mute;
        int connections = 0;
        int connectionsPastAuthentication = 0;  // clients left waiting after the AUTH answer

        explicit SilentBus(const QString& path) : m_path(QFile::encodeName(path)) {
            m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, m_path.constData(), sizeof(address.sun_path));
            ::unlink(m_path.constData());
            if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
                ::listen(m_listener, 16) != 0) {
                return;
            }
            auto* accepting = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
            connect(accepting, &QSocketNotifier::activated, this, [this] { accept(); });
        }
        ~SilentBus() override {
            for (int fd : std::as_const(m_clients)) {
                ::close(fd);
            }
            ::close(m_listener);
            ::unlink(m_path.constData());
        }
        QString address() const { return QStringLiteral("unix:path=") + QFile::decodeName(m_path); }

    private:
        void accept() {
            const int client =
                ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0) {
                return;
            }
            // The first connection is the program's probe.
            const bool answerAll = silence == Silence::AfterTheProbe && connections == 0;
            ++connections;
            m_clients.append(client);
            auto* reading = new QSocketNotifier(client, QSocketNotifier::Read, this);
            auto step = std::make_shared<int>(0);  // 0 before AUTH, 1 after it, 2 done
            connect(reading, &QSocketNotifier::activated, this, [=] {
                char buffer[512];
                const ssize_t got = ::read(client, buffer, sizeof(buffer));
                if (got <= 0) {
                    reading->setEnabled(false);
                    return;
                }
                const auto say = [client](const QByteArray& text) {
                    [[maybe_unused]] const ssize_t sent =
                        ::send(client, text.constData(), size_t(text.size()), MSG_NOSIGNAL);
                };
                if (*step == 0 && silence != Silence::Mute &&
                    QByteArray(buffer, int(got)).contains("AUTH")) {
                    say("OK 0123456789abcdef0123456789abcdef\r\n");
                    *step = 1;
                } else if (*step == 1) {
                    if (answerAll) {
                        say("reply");
                    } else {
                        ++connectionsPastAuthentication;
                    }
                    *step = 2;
                }
            });
        }

        QByteArray m_path;
        int m_listener = -1;
        QList<int> m_clients;
    };

    std::unique_ptr<Reliability::XServer> m_x;
    const QString m_id = QString::fromLatin1(BuildSettings::bundleIdentifier);

    static QString program(const char* variable) { return qEnvironmentVariable(variable); }
    int visibleWindows(qint64 pid) const {
        QProcess search;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_x->display()));
        search.setProcessEnvironment(environment);
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(pid)});
        search.waitForFinished(10000);
        return int(search.readAllStandardOutput().count('\n'));
    }
    QProcessEnvironment session(const SilentBus& bus, bool display) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        if (display) {
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_x->display()));
        } else {
            environment.remove(QStringLiteral("DISPLAY"));
        }
        return environment;
    }
    static void endHolder(const QString& id) {
        if (const qint64 pid = SingleInstance::holderPid(id); isProcessOfThisTest(pid)) {
            ::kill(pid_t(pid), SIGKILL);
            QTRY_VERIFY_WITH_TIMEOUT(!SingleInstance::isRunning(id), 10000);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QFileInfo(program("LUMENSWAP_PROGRAM")).isExecutable());
        m_x = std::make_unique<Reliability::XServer>();
        QVERIFY2(!m_x->display().isEmpty(), "Xvfb did not start");
    }
    void cleanup() { endHolder(m_id); }

    void programComesUpBesideAMuteBus_data() {
        QTest::addColumn<Silence>("silence");
        QTest::newRow("mute bus") << Silence::Mute;
        QTest::newRow("bus silent after the authentication") << Silence::AfterAuthentication;
    }
    void programComesUpBesideAMuteBus() {
        QFETCH(Silence, silence);
        SilentBus bus(QDir::homePath() + QStringLiteral("/mute-bus"));
        bus.silence = silence;
        QProcess process;
        process.setProcessEnvironment(session(bus, true));
        QElapsedTimer clock;
        clock.start();
        process.start(program("LUMENSWAP_PROGRAM"), {});
        QVERIFY(process.waitForStarted());
        // Its first-run alert is shown.
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(process.processId()) > 0, 20000);
        const qint64 up = clock.elapsed();
        clock.restart();
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        const qint64 ended = clock.elapsed();
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        qInfo("%s: the first-run alert is up after %lld ms; SIGTERM ends it in %lld ms (status %d)",
              QTest::currentDataTag(), up, ended, process.exitCode());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(error.contains(QStringLiteral("does not answer")), qPrintable(error));
        QVERIFY(bus.connections >= 1);
    }

    void signalEndsAProgramStuckOnTheBus() {
        SilentBus bus(QDir::homePath() + QStringLiteral("/half-mute-bus"));
        bus.silence = Silence::AfterTheProbe;
        QProcess process;
        process.setProcessEnvironment(session(bus, true));
        process.start(program("LUMENSWAP_PROGRAM"), {});
        QVERIFY(process.waitForStarted());
        // The probe asked and left; the toolkit's connection now waits for an answer.
        QTRY_VERIFY_WITH_TIMEOUT(bus.connectionsPastAuthentication >= 1, 20000);
        QElapsedTimer clock;
        clock.start();
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        const qint64 ended = clock.elapsed();
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        qInfo("bus silent after the probe: SIGTERM ends the program in %lld ms (status %d): %s",
              ended, process.exitCode(), qPrintable(error.trimmed()));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + SIGTERM);
        QVERIFY2(error.contains(QStringLiteral("ending now")), qPrintable(error));
    }

    void loginHelperKeepsItsBound_data() {
        QTest::addColumn<Silence>("silence");
        QTest::newRow("mute bus") << Silence::Mute;
        QTest::newRow("bus silent after the authentication") << Silence::AfterAuthentication;
        QTest::newRow("bus silent after the probe") << Silence::AfterTheProbe;
    }
    void loginHelperKeepsItsBound() {
        QFETCH(Silence, silence);
        QVERIFY(QFileInfo(program("LUMENSWAP_HELPER")).isExecutable());
        SilentBus bus(QDir::homePath() + QStringLiteral("/helper-bus"));
        bus.silence = silence;
        // No display: only the bus could tell of a tray. The program it starts runs offscreen.
        QProcessEnvironment environment = session(bus, false);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess helper;
        helper.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        helper.start(program("LUMENSWAP_HELPER"), {});
        QVERIFY(helper.waitForStarted());
        // Its own bound is 30 seconds; before, it waited on the bus for over 100. (The bus
        // lives on this thread's event loop, so the wait runs it.)
        QTRY_COMPARE_WITH_TIMEOUT(helper.state(), QProcess::NotRunning, 45000);
        const qint64 took = clock.elapsed();
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::isRunning(m_id), 20000);
        qInfo("login helper, %s: done in %lld ms, the program started (pid %lld)",
              QTest::currentDataTag(), took, SingleInstance::holderPid(m_id));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestMuteBus)
#include "tst_mutebus.moc"
