/*
 * Runs the program under tiny file-size limits and checks that it starts, ends and switches the
 * desktop, then lowers the limit of the test process itself to see what a settings write that is
 * too long leaves behind. The cases that launch the program share the same two limits and need the
 * desktop session that initTestCase() sets up. The settings case works in-process, so it has to
 * put the old limit back before it goes on to its checks.
 */
#include <QCoreApplication>
#include <QtTest>

#include "BuildSettings.h"
#include "ProgramUnderLimits.h"
#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/core/Notices.h"
#include "platform/core/ProcessLimits.h"
#include "platform/instance/SingleInstance.h"
#include "platform/storage/UserDefaults.h"
#include "support/DesktopSession.h"
#include "support/TestEnvironment.h"

#include <cerrno>
#include <cstring>
#include <memory>

// Under a file-size limit (prlimit --fsize) every write past it fails instead of SIGXFSZ
// ending the process: the program still starts and holds its claim (the pid it writes into
// the lock is only informative), --toggle switches the desktop (dconf writes in its own
// process) and only the switch's record is lost, and the settings file is told not saved like
// on a full disk and kept as it was.
class TestFileSizeLimit : public QObject {
    Q_OBJECT

    std::unique_ptr<DesktopSession> m_session;
    const QString m_id = QString::fromLatin1(BuildSettings::bundleIdentifier);

    // Soft and hard limit are equal, so an unprivileged program cannot raise its way out of the
    // one under test.
    static std::vector<ProgramUnderLimits::Limit> fileSize(rlim_t bytes) {
        return {{RLIMIT_FSIZE, bytes, bytes}};
    }
    static QString record() {
        return qEnvironmentVariable("XDG_STATE_HOME") +
               QStringLiteral("/lumenswap/appearance-switch.json");
    }
    // Asks GSettings instead of reading a file, so the answer comes from whichever store the
    // session uses. An empty string means the key could not be opened.
    static QString colorScheme() {
        const std::optional<GSettingsKey> key =
            GSettingsKey::open("org.gnome.desktop.interface", "color-scheme");
        return key ? key->value() : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QFileInfo(ProgramUnderLimits::program()).isExecutable());
        m_session = std::make_unique<DesktopSession>("GNOME", DesktopSession::Portal::Gtk);
        // Something that is not installed skips the tests; a session that is incomplete for
        // another reason fails them.
        if (!m_session->missing().isEmpty()) {
            if (m_session->notInstalled()) {
                QSKIP(qPrintable(m_session->missing()));
            }
            QFAIL(qPrintable(m_session->missing()));
        }
    }
    void cleanupTestCase() { m_session.reset(); }

    // Zero refuses even the first byte, while 100 lets a file begin and then stops it: of 150
    // bytes written from the start, the first 100 are stored and the rest is refused.
    void programStartsAndEnds_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("fsize 0") << 0;
        QTest::newRow("fsize 100") << 100;
    }
    void programStartsAndEnds() {
        QFETCH(int, limit);
        QProcess process;
        ProgramUnderLimits::start(process, {}, fileSize(rlim_t(limit)));
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::isRunning(m_id), 20000);
        // Only for the log: no check depends on this pid, since the limit may keep it from being
        // written.
        const qint64 holder = SingleInstance::holderPid(m_id);
        // Launched while the first program still holds the claim, so it has to end by itself, with
        // status 0.
        const ProgramUnderLimits::Finished second =
            ProgramUnderLimits::run({}, fileSize(rlim_t(limit)));
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        const QString error = QString::fromUtf8(process.readAllStandardError());
        qInfo(
            "fsize %d: runs (lock names pid %lld), a second launch: %s, SIGTERM: %s; said: \"%s\"",
            limit, holder, qPrintable(ProgramUnderLimits::endOf(second)),
            process.exitStatus() == QProcess::NormalExit
                ? qPrintable(QStringLiteral("exit %1").arg(process.exitCode()))
                : qPrintable(QStringLiteral("killed by signal %1").arg(process.exitCode())),
            qPrintable(error.trimmed()));
        // The checks come after the log line, so the outcome of both processes is reported even
        // when the first check fails.
        QCOMPARE(second.exitStatus, QProcess::NormalExit);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    void toggleSwitches_data() { programStartsAndEnds_data(); }
    void toggleSwitches() {
        QFETCH(int, limit);
        AppearanceMemory::forget();
        const QString before = colorScheme();
        const ProgramUnderLimits::Finished run =
            ProgramUnderLimits::run({QStringLiteral("--toggle")}, fileSize(rlim_t(limit)));
        const QString error = QString::fromUtf8(run.standardError).trimmed();
        // Retried because dconf stores the value from its own process, so the change may become
        // visible here a little after the toggle has exited.
        QTRY_VERIFY(colorScheme() != before);
        qInfo("fsize %d, --toggle: %s; color-scheme %s -> %s; record %lld bytes; said: \"%s\"",
              limit, qPrintable(ProgramUnderLimits::endOf(run)), qPrintable(before),
              qPrintable(colorScheme()), ProgramUnderLimits::sizeOf(record()), qPrintable(error));
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        // The record does not fit in 100 bytes: none is left, rather than a part of one.
        QCOMPARE(ProgramUnderLimits::sizeOf(record()), -1);
    }

    void settingsPastTheLimitAreTold() {
        // The limit further down applies to this very process, and SIGXFSZ ends a process by
        // default, so the handling of limits has to be in place first.
        ProcessLimits::apply();
        QList<Notices::Notice> told;
        // The presenter holds a reference to the local list, so it must be taken out again before
        // this function returns.
        Notices::setTestPresenter([&told](const Notices::Notice& notice) { told << notice; });
        UserDefaults::resetStandard();
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(QStringLiteral("kept"), QStringLiteral("value"));
        QFile file(defaults.filePath());
        // Read with no synchronize() in between: the test counts on setObject() having written the
        // file already.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Ten bytes above the present size: with a file of 300 bytes the limit is 310, far too
        // little for the 4096 characters added next. The hard limit stays as it was, or an
        // unprivileged process could not raise the soft one again.
        const rlimit small{rlim_t(before.size() + 10), saved.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        defaults.setObject(QString(4096, u'x'), QStringLiteral("big"));
        const bool synchronized = defaults.synchronize();
        // Restored before any check, since a failing check returns at once and would leave the
        // rest of the test process under the small limit.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        Notices::setTestPresenter({});

        QVERIFY(file.open(QIODevice::ReadOnly));
        const bool identical = file.readAll() == before;
        qInfo(
            "settings past a %lld-byte limit: written %s, the file (%lld bytes) %s; told %lld "
            "time(s): %s",
            qlonglong(small.rlim_cur), synchronized ? "YES" : "no", qlonglong(before.size()),
            identical ? "byte-identical" : "CHANGED", qlonglong(told.size()),
            told.isEmpty() ? "" : qPrintable(told.first().text));
        QVERIFY(!synchronized);
        QVERIFY(identical);
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().text.contains(defaults.filePath()));
        // Compared with strerror() rather than a fixed text, because the system's wording depends
        // on the locale.
        QVERIFY(told.first().text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))));
        // Kept for the run, and written once the limit allows.
        QVERIFY(defaults.synchronize());
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestFileSizeLimit)
#include "tst_filesizelimit.moc"
