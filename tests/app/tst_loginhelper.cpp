#include <QCoreApplication>
#include <QtTest>

#include <QDBusConnection>
#include <QProcess>
#include <QThread>

#include "platform/instance/SingleInstance.h"
#include "support/OwnProcess.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include "BuildSettings.h"

#include <memory>

#include <csignal>

namespace {

// A panel's StatusNotifierWatcher with its host, in a thread of its own: the helper asks it
// while this test's thread waits for the helper.
class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
public:
    bool hostRegistered() const { return true; }
};

}  // namespace

// The login helper starts lumenswap once the tray is there, and not a second time.
class TestLoginHelper : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;
    QThread m_watcherThread;
    Watcher m_watcher;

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
    void setWatcher(bool present) {
        QDBusConnection bus = QDBusConnection::connectToBus(
            qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("tray"));
        const QString name = QStringLiteral("org.kde.StatusNotifierWatcher");
        const QString path = QStringLiteral("/StatusNotifierWatcher");
        if (present) {
            QVERIFY(bus.registerObject(path, &m_watcher, QDBusConnection::ExportAllProperties));
            QVERIFY(bus.registerService(name));
        } else {
            QVERIFY(bus.unregisterService(name));
            bus.unregisterObject(path);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        m_watcher.moveToThread(&m_watcherThread);
        m_watcherThread.start();
    }

    void cleanupTestCase() {
        if (const qint64 pid = lockHolder(); isProcessOfThisTest(pid)) {
            ::kill(pid_t(pid), SIGTERM);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("tray"));
        m_watcherThread.quit();
        m_watcherThread.wait();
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
