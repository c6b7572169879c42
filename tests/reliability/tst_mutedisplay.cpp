#include <QCoreApplication>
#include <QtTest>

#include <QProcess>

#include "support/TestEnvironment.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Displays that cannot be reached: a number nothing listens at, a name that is no display's,
// WAYLAND_DISPLAY alone, and an X display that accepts connections and never answers (before,
// the toolkit aborted on the first three and waited without end on the last). The program
// ends with one line and status 1 within seconds, --diagnose reports, and the login helper
// is done within seconds too.
class TestMuteDisplay : public QObject {
    Q_OBJECT

    // An X display that accepts and never answers: a listening socket under a display number
    // claimed the way X servers claim one (/tmp/.X<n>-lock), so no server takes it meanwhile.
    class MuteXDisplay {
    public:
        MuteXDisplay() {
            // Where X servers put their sockets: open to every user, as they make it.
            if (::mkdir("/tmp/.X11-unix", 01777) == 0) {
                ::chmod("/tmp/.X11-unix", 01777);
            }
            for (int number = 400; number < 1000 && m_number < 0; ++number) {
                const QByteArray lock = "/tmp/.X" + QByteArray::number(number) + "-lock";
                const int fd =
                    ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
                if (fd < 0) {
                    continue;
                }
                const QByteArray pid =
                    QByteArray::number(qint64(::getpid())).rightJustified(10) + '\n';
                [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), pid.size());
                ::close(fd);
                m_lock = lock;
                m_socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
                ::unlink(m_socket.constData());
                m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                qstrncpy(address.sun_path, m_socket.constData(), sizeof(address.sun_path));
                if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) ==
                        0 &&
                    ::listen(m_listener, 64) == 0) {
                    m_number = number;
                }
            }
        }
        ~MuteXDisplay() {
            ::close(m_listener);
            if (!m_socket.isEmpty()) {
                ::unlink(m_socket.constData());
            }
            if (!m_lock.isEmpty()) {
                ::unlink(m_lock.constData());
            }
        }
        MuteXDisplay(const MuteXDisplay&) = delete;
        MuteXDisplay& operator=(const MuteXDisplay&) = delete;

        // Empty when no number could be claimed.
        QByteArray display() const {
            return m_number < 0 ? QByteArray() : ':' + QByteArray::number(m_number);
        }

    private:
        int m_number = -1;
        int m_listener = -1;
        QByteArray m_lock;
        QByteArray m_socket;
    };

    // Well past the probe's 3 s; the toolkit's abort came at once, its wait never ended.
    static constexpr int kWithinMs = 5000;

    MuteXDisplay m_mute;
    QByteArray m_absent;

    struct Run {
        int status = -1;
        qint64 ms = 0;
        QString out;
        QString err;
    };
    Run run(const char* variable, const QStringList& arguments, const QString& display) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
            environment.remove(QString::fromLatin1(name));
        }
        if (display == QLatin1String("wayland alone")) {
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-77"));
        } else {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(qEnvironmentVariable(variable), arguments);
        Run result;
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
            result.status = process.exitCode();
        } else {
            process.kill();
            process.waitForFinished();
        }
        result.ms = clock.elapsed();
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    void rows() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("named");  // as the message names it
        QTest::newRow("a number nothing listens at")
            << QString::fromLatin1(m_absent) << QString::fromLatin1(m_absent);
        QTest::newRow("not a display name") << "garbage"
                                            << "garbage";
        QTest::newRow("WAYLAND_DISPLAY alone") << "wayland alone"
                                               << "wayland-77";
        QTest::newRow("an X display that never answers")
            << QString::fromLatin1(m_mute.display()) << QString::fromLatin1(m_mute.display());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QFileInfo(qEnvironmentVariable("LUMENSWAP_PROGRAM")).isExecutable());
        QVERIFY(QFileInfo(qEnvironmentVariable("LUMENSWAP_HELPER")).isExecutable());
        QVERIFY2(!m_mute.display().isEmpty(), "no free display number for the mute display");
        // The mute display's own number plus one: claimed by nobody, as its lock is ours.
        m_absent = m_mute.display() + "0";
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + m_absent.mid(1)));
    }

    void startEndsWithOneLine_data() { rows(); }
    void startEndsWithOneLine() {
        QFETCH(QString, display);
        QFETCH(QString, named);
        const Run start = run("LUMENSWAP_PROGRAM", {}, display);
        qInfo("%s: the start ends in %lld ms, status %d: %s", QTest::currentDataTag(), start.ms,
              start.status, qPrintable(start.err.trimmed()));
        QCOMPARE(start.status, 1);
        QVERIFY2(
            start.err.startsWith(QStringLiteral("lumenswap: cannot reach the display ") + named),
            qPrintable(start.err));
        QCOMPARE(start.err.count(u'\n'), 1);
        QVERIFY(start.ms < kWithinMs);
    }

    void diagnoseReports_data() { rows(); }
    void diagnoseReports() {
        QFETCH(QString, display);
        const Run diagnose = run("LUMENSWAP_PROGRAM", {QStringLiteral("--diagnose")}, display);
        qInfo("%s: --diagnose ends in %lld ms, status %d", QTest::currentDataTag(), diagnose.ms,
              diagnose.status);
        QCOMPARE(diagnose.status, 0);
        QVERIFY2(diagnose.out.contains(QStringLiteral("X11 tray: no X11 display")),
                 qPrintable(diagnose.out));
        QVERIFY(diagnose.ms < kWithinMs);
    }

    // With no session bus either, nothing could tell of a tray: the helper starts the program
    // (which refuses, as above) and is done.
    void loginHelperIsDone_data() { rows(); }
    void loginHelperIsDone() {
        QFETCH(QString, display);
        const Run helper = run("LUMENSWAP_HELPER", {}, display);
        qInfo("%s: the login helper is done in %lld ms, status %d", QTest::currentDataTag(),
              helper.ms, helper.status);
        QCOMPARE(helper.status, 0);
        QVERIFY(helper.ms < kWithinMs);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestMuteDisplay)
#include "tst_mutedisplay.moc"
