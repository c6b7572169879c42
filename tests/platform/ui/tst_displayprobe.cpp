/*
 * Starts one Xvfb for the whole run and compares what DisplayProbe reports for it, and for Wayland
 * sockets, with the expected Answer. initTestCase() has to come first, since the X11 rows are
 * built from the display name it reads from the server. The Wayland part needs no compositor: the
 * sockets are served by this thread's event loop while the blocking probe runs on a second thread.
 */
#include <QCoreApplication>
#include <QtTest>

#include <QProcess>
#include <QSocketNotifier>

#include "platform/ui/DisplayProbe.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

using Answer = DisplayProbe::Answer;
// Lets Answer be stored in a QVariant, which QTest's columns and QFETCH need.
Q_DECLARE_METATYPE(Answer)

using namespace std::chrono_literals;

// The display probes against a real X server, names that reach none, and Wayland sockets
// that answer a round trip, never answer it, or are not there.
class TestDisplayProbe : public QObject {
    Q_OBJECT

    QProcess m_xvfb;
    // Colon and number, such as ":5", with no screen part; the rows append their own suffixes to
    // it.
    QByteArray m_display;

    // A listening socket in the home folder; when it answers, it sends the twelve bytes of
    // a wl_callback.done event for every request it reads, as a compositor would.
    class WaylandSocket : public QObject {
    public:
        WaylandSocket(const QByteArray& path, bool answers) : m_path(path) {
            m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
            ::unlink(path.constData());
            // A socket file left at this path would make bind() fail, hence the unlink() before
            // it. A silent socket stops here: it listens, so a client can connect, but nothing
            // ever accepts or reads.
            if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
                ::listen(m_listener, 4) != 0 || !answers) {
                return;
            }
            // Fires only while the thread that created this object processes events, which
            // probeWayland() below sees to.
            auto* accepting = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
            connect(accepting, &QSocketNotifier::activated, this, [this] {
                // Without SOCK_NONBLOCK the accepted socket blocks, so read() waits for the
                // request to arrive.
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                char request[12];
                if (client >= 0 && ::read(client, request, sizeof(request)) == 12) {
                    // Three words in host byte order: object 2, the size 12 in the upper half of
                    // the second word with opcode 0 in the lower, and the callback's data, 1.
                    const quint32 done[3] = {2, 12u << 16, 1};
                    // MSG_NOSIGNAL turns a client that has already left into an error return;
                    // otherwise SIGPIPE would end the test program.
                    [[maybe_unused]] const ssize_t sent =
                        ::send(client, done, sizeof(done), MSG_NOSIGNAL);
                }
                if (client >= 0) {
                    ::close(client);
                }
            });
        }
        ~WaylandSocket() override {
            ::close(m_listener);
            ::unlink(m_path.constData());
        }

    private:
        QByteArray m_path;
        int m_listener = -1;
    };

    // Probes on a thread of their own, so this thread's event loop serves the sockets.
    static Answer probeWayland(const QByteArray& path, std::chrono::milliseconds limit) {
        Answer answer = Answer::Refused;
        std::atomic<bool> done = false;
        std::thread probing([&] {
            answer = DisplayProbe::probeWayland(path, limit);
            done = true;
        });
        while (!done) {
            // Returns as soon as nothing is pending, so the loop keeps checking `done`; 50 ms only
            // caps one pass.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // Joining before the return keeps the captured references valid and makes the thread's
        // write to `answer` visible here.
        probing.join();
        return answer;
    }

private Q_SLOTS:
    void initTestCase() {
        // No reset when the last client leaves: a connection made during one is refused, and
        // every row connects and leaves twice.
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                              QStringLiteral("-noreset")});
        QVERIFY2(m_xvfb.waitForStarted(), "Xvfb is missing; run scripts/bootstrap.sh");
        // With -displayfd 1 the server picks a free number and writes it to its standard output
        // once it is ready, so a readable line means that clients can connect.
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 20000);
        // Output of "5" and a newline becomes ":5".
        m_display = ':' + m_xvfb.readLine().trimmed();
    }
    void cleanupTestCase() {
        m_xvfb.terminate();
        m_xvfb.waitForFinished();
    }

    void x11_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("the server") << m_display << Answer::Answers;
        QTest::newRow("its screen 0") << m_display + ".0" << Answer::Answers;
        // The server is reached but lacks that screen, so the answer differs from Refused. In the
        // next row the appended digit changes the display number itself: ":5" becomes ":59".
        QTest::newRow("a screen it has not") << m_display + ".7" << Answer::NoScreen;
        QTest::newRow("a number nothing listens at") << m_display + "9" << Answer::Refused;
        QTest::newRow("not a display name") << QByteArray("garbage") << Answer::BadName;
    }
    void x11() {
        QFETCH(QByteArray, display);
        QFETCH(Answer, answer);
        QCOMPARE(DisplayProbe::probeX11(display, 5000ms), answer);
        const DisplayProbe::X11Connection made = DisplayProbe::connectX11(display, 5000ms);
        QCOMPARE(made.answer, answer);
        // A connection comes back exactly when the answer is Answers, and it is then the caller's
        // to disconnect.
        QCOMPARE(made.connection != nullptr, answer == Answer::Answers);
        if (made.connection) {
            xcb_disconnect(made.connection);
        }
    }

    void waylandSocketPath_data() {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("runtime");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("a name") << QByteArray("wayland-1") << QByteArray("/run/user/1")
                                << QByteArray("/run/user/1/wayland-1");
        QTest::newRow("the default")
            << QByteArray() << QByteArray("/run/user/1") << QByteArray("/run/user/1/wayland-0");
        // An absolute display is taken as it stands, so the empty runtime folder does not matter.
        // A plain name needs an absolute folder to be joined to; otherwise the path is empty.
        QTest::newRow("an absolute path")
            << QByteArray("/tmp/w") << QByteArray() << QByteArray("/tmp/w");
        QTest::newRow("no runtime folder")
            << QByteArray("wayland-1") << QByteArray() << QByteArray();
        QTest::newRow("a relative runtime folder")
            << QByteArray("wayland-1") << QByteArray("run") << QByteArray();
    }
    void waylandSocketPath() {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, runtime);
        QFETCH(QByteArray, path);
        QCOMPARE(DisplayProbe::waylandSocket(display, runtime), path);
    }

    void wayland() {
        const QByteArray home = QFile::encodeName(QDir::homePath());
        // Both sockets are created on this thread, whose event loop serves them, and they last
        // until the function returns.
        const WaylandSocket answering(home + "/wayland-answers", true);
        const WaylandSocket silent(home + "/wayland-silent", false);
        QCOMPARE(probeWayland(home + "/wayland-answers", 5000ms), Answer::Answers);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(probeWayland(home + "/wayland-silent", 300ms), Answer::Silent);
        // The probe must wait out its 300 ms before it says Silent; 250 leaves room for timer
        // inaccuracy, and the upper bound shows that it does stop.
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(probeWayland(home + "/wayland-absent", 5000ms), Answer::Refused);
        // An empty path is what waylandSocket() gives when it can form none, and the probe reports
        // it as BadName, apart from the Refused of an absent socket.
        QCOMPARE(probeWayland({}, 5000ms), Answer::BadName);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestDisplayProbe)
#include "tst_displayprobe.moc"
