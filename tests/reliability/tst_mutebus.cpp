#include <QCoreApplication>
#include <QtTest>

#include <QProcess>
#include <QSocketNotifier>

#include "BuildSettings.h"
#include "ReliabilitySupport.h"
#include "app/DefaultsKeys.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/instance/SingleInstance.h"
#include "platform/storage/UserDefaults.h"
#include "support/OwnProcess.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <csignal>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Session buses that stop answering: one that accepts and never says a word, one that
// answers the first line of the handshake only, one that answers the program's probe and
// then stops (so the toolkit's own connection waits without end), and a real bus stopped
// under a running instance. The program still comes up, or ends within a second of SIGTERM,
// the login helper keeps its bound, and every command says what did not answer within
// seconds (before, a switch waited 40 s and more, --diagnose without end). A silent instance
// is passed over as quickly; a slow switch is waited for.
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

    // What a command may take on a bus that does not answer: the probe's 2 s, or the 2 s
    // bound on each question, or the 3 s on the connection's set-up, and the start.
    static constexpr qint64 kCommandWithinMs = 5000;

    struct Command {
        int status = -1;  // -1: it did not end normally
        qint64 ms = 0;
        QString out;
        QString err;
    };
    // Runs the program on this thread's event loop, which the silent buses live on.
    static Command command(const QStringList& arguments, const QProcessEnvironment& environment) {
        QProcess process;
        process.setProcessEnvironment(environment);
        QEventLoop loop;
        connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        process.start(program("LUMENSWAP_PROGRAM"), arguments);
        if (process.waitForStarted()) {
            loop.exec();
        }
        Command done;
        done.ms = clock.elapsed();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        } else if (process.exitStatus() == QProcess::NormalExit) {
            done.status = process.exitCode();
        }
        done.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        done.err = QString::fromLocal8Bit(process.readAllStandardError());
        return done;
    }
    static QString colorScheme() {
        QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
                   QStringLiteral("/glib-2.0/settings/keyfile"));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (line.startsWith("color-scheme=")) {
                    return QString::fromUtf8(line.mid(int(qstrlen("color-scheme="))));
                }
            }
        }
        return QStringLiteral("(unset)");
    }
    // The instance on a real bus, with its first-run alert answered; up once its name is.
    static bool startInstance(QProcess& instance, const PrivateSessionBus& bus,
                              QProcessEnvironment environment) {
        UserDefaults::resetStandard();
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromUtf8(bus.address()));
        instance.setProcessEnvironment(environment);
        instance.start(program("LUMENSWAP_PROGRAM"), {});
        if (!instance.waitForStarted()) {
            return false;
        }
        const QString service =
            InstanceForwarding::serviceName(QString::fromLatin1(BuildSettings::bundleIdentifier));
        QElapsedTimer clock;
        clock.start();
        while (instance.state() == QProcess::Running && clock.elapsed() < 20000) {
            if (bus.ownerPid(service) == instance.processId()) {
                return true;
            }
            instance.waitForFinished(50);
        }
        qWarning("the instance is not on the bus after %lld ms (%s, status %d): %s",
                 clock.elapsed(), instance.state() == QProcess::Running ? "running" : "ended",
                 instance.exitCode(), instance.readAllStandardError().constData());
        return false;
    }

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
        // A holder that has only just taken the claim may not have written its pid over the
        // last holder's yet.
        QTRY_VERIFY_WITH_TIMEOUT(
            !SingleInstance::isRunning(id) || isProcessOfThisTest(SingleInstance::holderPid(id)),
            10000);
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
    void cleanup() {
        endHolder(m_id);
        UserDefaults::standard().removeObjectForKey(DefaultsKeys::alertSuppression);
    }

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

    // An instance on the bus, then the bus stopped: each command says the bus does not answer,
    // a switch is made in the process, and a second start says the instance cannot be reached.
    void commandsAnswerBesideAStoppedBus() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        PrivateSessionBus bus(environment);
        QVERIFY(!bus.address().isEmpty());
        const qint64 daemon = bus.ownerPid(QStringLiteral("org.freedesktop.DBus"));
        QVERIFY(isProcessOfThisTest(daemon));
        QProcess instance;
        QVERIFY(startInstance(instance, bus, environment));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromUtf8(bus.address()));
        QCOMPARE(::kill(pid_t(daemon), SIGSTOP), 0);
        const auto resume = qScopeGuard([daemon] { ::kill(pid_t(daemon), SIGCONT); });

        const struct {
            QStringList arguments;
            int status;
            const char* out;  // a part of it
            const char* err;
            const char* scheme;
        } rows[] = {
            {{"--toggle"}, 0, "", "does not answer", "'prefer-dark'"},
            {{"--light"}, 0, "", "does not answer", "'default'"},
            {{"--dark"}, 0, "", "does not answer", "'prefer-dark'"},
            {{"--status"}, 0, "dark\n", "does not answer", "'prefer-dark'"},
            {{"--diagnose"}, 1, "D-Bus: the session bus (", "does not answer", "'prefer-dark'"},
            {{}, 0, "", "already running", "'prefer-dark'"},
        };
        for (const auto& row : rows) {
            const Command run = command(row.arguments, environment);
            const QString name = row.arguments.isEmpty() ? QStringLiteral("a second start")
                                                         : row.arguments.constFirst();
            qInfo("stopped bus, instance running: %s ends in %lld ms, status %d: %s",
                  qPrintable(name), run.ms, run.status, qPrintable(run.err.trimmed()));
            QVERIFY2(run.status == row.status, qPrintable(name + u' ' + run.err));
            QVERIFY2(run.out.contains(QLatin1String(row.out)), qPrintable(run.out));
            QVERIFY2(run.err.contains(QLatin1String(row.err)), qPrintable(run.err));
            QCOMPARE(colorScheme(), QLatin1String(row.scheme));
            QVERIFY2(run.ms < kCommandWithinMs, qPrintable(name));
        }
        ::kill(pid_t(daemon), SIGCONT);
        instance.terminate();
        QVERIFY(instance.waitForFinished(20000));
        QCOMPARE(instance.exitCode(), 0);
    }

    // A bus that answers the command's probe and then not its real connection, whose set-up
    // has no bound of its own: the command ends within its watch, saying so, with nothing done.
    void commandsEndWhenTheBusFallsSilentAfterTheProbe_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("toggle") << "--toggle";
        QTest::newRow("diagnose") << "--diagnose";
    }
    void commandsEndWhenTheBusFallsSilentAfterTheProbe() {
        QFETCH(QString, option);
        SilentBus bus(QDir::homePath() + QStringLiteral("/falls-silent-bus"));
        bus.silence = Silence::AfterTheProbe;
        // An instance holds the claim, so a switch is first handed over the bus.
        const std::unique_ptr<SingleInstance> claim = SingleInstance::acquire(m_id);
        QVERIFY(claim);
        const QString before = colorScheme();
        const Command run = command({option}, session(bus, false));
        qInfo("bus silent after the probe: %s ends in %lld ms, status %d: %s", qPrintable(option),
              run.ms, run.status, qPrintable(run.err.trimmed()));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("stopped answering")), qPrintable(run.err));
        QVERIFY(bus.connectionsPastAuthentication >= 1);
        QCOMPARE(colorScheme(), before);
        QVERIFY(run.ms < kCommandWithinMs);
    }

    // An instance that holds the claim but not the name on this bus (it started without a
    // bus) may still be starting: a switch waits for its name only until the instance is
    // 10 s old, then at once makes the switch here.
    void anInstanceOffTheBusIsWaitedForWhileYoungOnly() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        UserDefaults::resetStandard();
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
        QProcess instance;
        instance.setProcessEnvironment(environment);  // the test's own: no bus at all
        QElapsedTimer age;
        age.start();
        instance.start(program("LUMENSWAP_PROGRAM"), {});
        QVERIFY(instance.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(SingleInstance::holderPid(m_id), instance.processId(), 20000);

        PrivateSessionBus bus(environment);
        QVERIFY(!bus.address().isEmpty());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromUtf8(bus.address()));
        const QString before = colorScheme();
        Command run = command({QStringLiteral("--toggle")}, environment);
        qInfo("an instance off the bus, %lld ms old at the end: --toggle ends in %lld ms",
              age.elapsed(), run.ms);
        QCOMPARE(run.status, 0);
        const QString switched = colorScheme();
        QVERIFY(switched != before);
        QVERIFY(age.elapsed() >= 9500);
        run = command({QStringLiteral("--toggle")}, environment);
        qInfo("the same instance, older: --toggle ends in %lld ms", run.ms);
        QCOMPARE(run.status, 0);
        QVERIFY(colorScheme() != switched);
        QVERIFY(run.ms < kCommandWithinMs);

        instance.terminate();
        QVERIFY(instance.waitForFinished(20000));
    }

    // Silence is bounded, a slow switch is not: with a desktop tool that takes 3 s (more than
    // the 2 s allowed for an answer that the instance is there), --toggle waits for the
    // instance's reply. An instance that stops answering (SIGSTOP) is passed over within
    // seconds, and the switch made here.
    void aSlowSwitchIsWaitedForAStoppedInstanceIsNot() {
        QTemporaryDir bin;
        QVERIFY(StandIn::install(bin.path(), QStringLiteral("plasma-apply-colorscheme"),
                                 "sleep 3\nprintf '[Colors:Window]\\nBackgroundNormal=41,44,48\\n' "
                                 "> \"$XDG_CONFIG_HOME/kdeglobals\"\n"
                                 "echo \"Successfully applied the color scheme $1 to your "
                                 "current Plasma session\"\n"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        PrivateSessionBus bus(environment);
        QVERIFY(!bus.address().isEmpty());
        QProcessEnvironment kde = environment;
        kde.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        kde.insert(QStringLiteral("PATH"), bin.path() + QStringLiteral(":/usr/bin:/bin"));
        const QString kdeglobals =
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kdeglobals");
        QFile::remove(kdeglobals);
        QProcess instance;
        QVERIFY(startInstance(instance, bus, kde));
        const auto resume =
            qScopeGuard([&instance] { ::kill(pid_t(instance.processId()), SIGCONT); });

        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromUtf8(bus.address()));
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        Command run = command({QStringLiteral("--toggle")}, environment);
        qInfo("a 3 s switch in the instance: --toggle ends in %lld ms, status %d", run.ms,
              run.status);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QVERIFY(QFile::exists(kdeglobals));  // the instance switched, not this command
        QVERIFY(run.ms >= 3000);

        const QString before = colorScheme();
        QCOMPARE(::kill(pid_t(instance.processId()), SIGSTOP), 0);
        run = command({QStringLiteral("--toggle")}, environment);
        qInfo("a stopped instance: --toggle ends in %lld ms, status %d: %s", run.ms, run.status,
              qPrintable(run.err.trimmed()));
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains(QStringLiteral("the running instance did not answer")),
                 qPrintable(run.err));
        QVERIFY(colorScheme() != before);
        QVERIFY(run.ms < kCommandWithinMs);

        ::kill(pid_t(instance.processId()), SIGCONT);
        instance.terminate();
        QVERIFY(instance.waitForFinished(20000));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestMuteBus)
#include "tst_mutebus.moc"
