#include <QCoreApplication>
#include <QtTest>

#include "BuildSettings.h"
#include "ProgramUnderLimits.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "platform/core/ProcessLimits.h"
#include "platform/instance/SingleInstance.h"
#include "switch/AppearanceSwitch.h"
#include "support/TestEnvironment.h"

#include <algorithm>

#include <dirent.h>
#include <sys/resource.h>

namespace {

// Leaves `free` descriptors free below the soft limit for as long as it lives.
class FewDescriptors {
public:
    explicit FewDescriptors(int free) {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        QList<long long> open;
        if (DIR* listing = ::opendir("/proc/self/fd")) {
            while (const dirent* entry = ::readdir(listing)) {
                bool number = false;
                const long long fd = QByteArray(entry->d_name).toLongLong(&number);
                if (number && fd != ::dirfd(listing)) {
                    open << fd;
                }
            }
            ::closedir(listing);
        }
        rlim_t limit = 0;
        while (limit - rlim_t(std::count_if(open.cbegin(), open.cend(),
                                            [limit](long long fd) { return rlim_t(fd) < limit; })) <
               rlim_t(free)) {
            ++limit;
        }
        const rlimit few{limit, m_saved.rlim_max};
        m_applied = ::setrlimit(RLIMIT_NOFILE, &few) == 0;
    }
    ~FewDescriptors() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;
    bool applied() const { return m_applied; }

private:
    rlimit m_saved{};
    bool m_applied = false;
};

}  // namespace

// Too few file descriptors (prlimit --nofile): the program refuses to start with one line and
// status 1 rather than aborting inside the toolkit; a soft limit it may raise is raised; and a
// switch that would run out is refused, saying why, with the desktop's settings unchanged.
class TestFewDescriptors : public QObject {
    Q_OBJECT

    const QString m_id = QString::fromLatin1(BuildSettings::bundleIdentifier);

    static QString colorScheme() {
        return InterfaceKeyfile::value(
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/glib-2.0/settings/keyfile"),
            QStringLiteral("color-scheme"));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QFileInfo(ProgramUnderLimits::program()).isExecutable());
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    }

    void refusedInOneLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("limit");
        QTest::newRow("start, nofile 8") << QStringList() << 8;
        QTest::newRow("start, nofile 16") << QStringList() << 16;
        QTest::newRow("--toggle, nofile 8") << QStringList{QStringLiteral("--toggle")} << 8;
        QTest::newRow("--toggle, nofile 16") << QStringList{QStringLiteral("--toggle")} << 16;
    }
    void refusedInOneLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, limit);
        const QString before = colorScheme();
        const ProgramUnderLimits::Finished run =
            ProgramUnderLimits::run(arguments, {{RLIMIT_NOFILE, rlim_t(limit), rlim_t(limit)}});
        const QString error = QString::fromUtf8(run.standardError);
        qInfo("%s: %s; said: \"%s\"", QTest::currentDataTag(),
              qPrintable(ProgramUnderLimits::endOf(run)), qPrintable(error.trimmed()));
        QVERIFY(run.ended);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(error.startsWith(QLatin1String("lumenswap: cannot start: only ")),
                 qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("ulimit -n, is %1)").arg(limit)), qPrintable(error));
        QCOMPARE(error.count(u'\n'), 1);
        QCOMPARE(colorScheme(), before);
    }

    // A soft limit of 16 under a hard one of 4096, as a shell's ulimit -Sn leaves it.
    void lowSoftLimitIsRaised() {
        const std::vector<ProgramUnderLimits::Limit> limits{{RLIMIT_NOFILE, 16, 4096}};
        const QString before = colorScheme();
        const ProgramUnderLimits::Finished toggle =
            ProgramUnderLimits::run({QStringLiteral("--toggle")}, limits);
        QCOMPARE(toggle.exitCode, 0);
        QVERIFY(colorScheme() != before);

        QProcess process;
        ProgramUnderLimits::start(process, {}, limits);
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::isRunning(m_id), 20000);
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        qInfo("soft 16, hard 4096: --toggle %s; the program runs, SIGTERM: exit %d",
              qPrintable(ProgramUnderLimits::endOf(toggle)), process.exitCode());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // Out of descriptors while running: the switch and the desktop's tool refuse, saying why.
    void switchRefusedWhenShort() {
        // GIO and its settings are opened before, as in a program that has switched before.
        QVERIFY(AppearanceSwitch::read().ok);
        const QString before = colorScheme();
        AppearanceSwitch::Outcome refused;
        QString toolFailure;
        std::optional<DesktopCommand::Output> toolOutput;
        {
            FewDescriptors few(3);  // a tool's two pipes need four
            QVERIFY(few.applied());
            refused = AppearanceSwitch::run(AppearanceSwitch::Request::Toggle);
            toolOutput = DesktopCommand::run(QStringLiteral("true"), {}, &toolFailure);
        }
        qInfo("3 descriptors free: the switch: \"%s\"; a desktop tool: \"%s\"",
              qPrintable(refused.reason), qPrintable(toolFailure));
        QVERIFY(!refused.ok);
        QVERIFY2(refused.reason.contains(QLatin1String("ulimit -n")), qPrintable(refused.reason));
        QCOMPARE(colorScheme(), before);
        QVERIFY(!toolOutput);
        QVERIFY2(toolFailure.contains(QLatin1String("could not be started")),
                 qPrintable(toolFailure));
        // With descriptors back, the same switch goes through.
        QVERIFY(AppearanceSwitch::run(AppearanceSwitch::Request::Toggle).ok);
        QVERIFY(colorScheme() != before);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestFewDescriptors)
#include "tst_fewdescriptors.moc"
