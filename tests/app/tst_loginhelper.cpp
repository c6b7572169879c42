#include <QCoreApplication>
#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>

#include "platform/instance/SingleInstance.h"
#include "support/OwnProcess.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include "BuildSettings.h"

#include <memory>

#include <csignal>

// The login helper starts lumenswap at once, with no tray on the desktop (lumenswap follows a
// tray that comes later), and not a second time.
class TestLoginHelper : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;

    static qint64 lockHolder() {
        return SingleInstance::holderPid(QString::fromLatin1(BuildSettings::bundleIdentifier));
    }
    // The helper's exit status, or -1 when it did not end by itself within the bound.
    static int runHelper() {
        QProcess helper;
        helper.start(qEnvironmentVariable("LUMENSWAP_HELPER"), {});
        if (!helper.waitForFinished(20000) || helper.exitStatus() != QProcess::NormalExit) {
            helper.kill();
            helper.waitForFinished();
            return -1;
        }
        return helper.exitCode();
    }

private Q_SLOTS:
    void initTestCase() {
        // No tray of either kind: no X server, and nothing on the bus.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
    }

    void cleanupTestCase() {
        if (const qint64 pid = lockHolder(); isProcessOfThisTest(pid)) {
            ::kill(pid_t(pid), SIGTERM);
        }
        m_bus.reset();
    }

    void startsTheProgramWithoutATrayThenNotAgain() {
        QCOMPARE(lockHolder(), 0);
        QElapsedTimer clock;
        clock.start();
        // The helper used to wait up to 30 s for a tray here; it must not wait at all.
        QCOMPARE(runHelper(), 0);
        const qint64 helperEnded = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(lockHolder() != 0, 20000);
        qInfo(
            "no tray: the helper ended %lld ms after it started, and lumenswap held its "
            "instance lock %lld ms after it",
            helperEnded, clock.elapsed());
        const qint64 first = lockHolder();
        QVERIFY(isProcessOfThisTest(first));

        // Already running: the helper starts nothing.
        QCOMPARE(runHelper(), 0);
        QCOMPARE(lockHolder(), first);
        QVERIFY(::kill(pid_t(first), 0) == 0);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestLoginHelper)
#include "tst_loginhelper.moc"
