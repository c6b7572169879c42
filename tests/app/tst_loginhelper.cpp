#include <QCoreApplication>
#include <QtTest>

#include <QDBusConnection>
#include <QProcess>

#include "platform/instance/SingleInstance.h"
#include "support/OwnProcess.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include "BuildSettings.h"

#include <memory>

#include <csignal>

// The login helper starts lumenswap once the tray is there, and not a second time.
class TestLoginHelper : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;

    static qint64 lockHolder() {
        return SingleInstance::holderPid(QString::fromLatin1(BuildSettings::bundleIdentifier));
    }
    static int runHelper() {
        QProcess helper;
        helper.start(qEnvironmentVariable("LUMENSWAP_HELPER"), {});
        if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit) {
            return -1;
        }
        return helper.exitCode();
    }
    static void setWatcher(bool present) {
        QDBusConnection bus = QDBusConnection::connectToBus(
            qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("tray"));
        const QString name = QStringLiteral("org.kde.StatusNotifierWatcher");
        QVERIFY(present ? bus.registerService(name) : bus.unregisterService(name));
    }

private Q_SLOTS:
    void initTestCase() {
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
    }

    void cleanupTestCase() {
        if (const qint64 pid = lockHolder(); isProcessOfThisTest(pid)) {
            ::kill(pid_t(pid), SIGTERM);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("tray"));
        m_bus.reset();
    }

    void waitsForTheTrayThenStartsTheProgramOnce() {
        QProcess helper;
        helper.start(qEnvironmentVariable("LUMENSWAP_HELPER"), {});
        QVERIFY(helper.waitForStarted());
        QCOMPARE(lockHolder(), 0);
        // The tray comes up after the helper started: the program follows it.
        setWatcher(true);
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(lockHolder() != 0, 20000);
        const qint64 first = lockHolder();

        // Already running: the helper starts nothing.
        QCOMPARE(runHelper(), 0);
        QCOMPARE(lockHolder(), first);
        QVERIFY(::kill(pid_t(first), 0) == 0);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestLoginHelper)
#include "tst_loginhelper.moc"
