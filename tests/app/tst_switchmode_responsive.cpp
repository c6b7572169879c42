#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "platform/core/OperationQueue.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "platform/core/Bundle.h"
#include "platform/core/Notices.h"
#include "platform/instance/InstanceForwarding.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

#include <QTemporaryDir>

#include <sys/stat.h>

// While the desktop's tool runs, the GUI thread goes on: the menu and windows stay responsive.
// A plasma-apply-colorscheme stand-in holds the switch until the test lets it go
// (XDG_CURRENT_DESKTOP=KDE comes from the test's environment).
class TestSwitchModeResponsive : public QObject {
    Q_OBJECT

    QTemporaryDir m_bin;
    QString m_started;
    QString m_gate;

    // Lets the waiting tool go on.
    void openGate() {
        QFile open(m_gate);
        QVERIFY(open.open(QIODevice::WriteOnly));
        open.write("go\n");
        open.close();
    }

private Q_SLOTS:
    void init() {
        QVERIFY(m_bin.isValid());
        m_started = m_bin.filePath(QStringLiteral("started"));
        m_gate = m_bin.filePath(QStringLiteral("gate"));
        QFile::remove(m_started);
        QFile::remove(m_gate);
        // Each switch starts light.
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kdeglobals"));
        QCOMPARE(::mkfifo(QFile::encodeName(m_gate).constData(), 0600), 0);
        // Says it started, waits at the gate (for a while only: a test that blocks the loop
        // then fails instead of hanging), then applies the scheme as Plasma's tool does.
        QVERIFY(StandIn::install(
            m_bin.path(), QStringLiteral("plasma-apply-colorscheme"),
            "touch '" + QFile::encodeName(m_started) + "'\ntimeout 10 sh -c \"read line < '" +
                QFile::encodeName(m_gate) +
                "'\"\nprintf '[Colors:Window]\\nBackgroundNormal=41,44,48\\n' "
                "> \"$XDG_CONFIG_HOME/kdeglobals\"\n"
                "echo \"Successfully applied the color scheme $1 to your current Plasma "
                "session\"\n"));
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ":/usr/bin:/bin");
    }

    // A Toggle over D-Bus (a keyboard shortcut, `lumenswap --toggle`) runs the switch off the
    // event loop too, and answers the caller when it is done.
    void dbusToggleLeavesTheLoopRunning() {
        PrivateSessionBus bus;
        QVERIFY(!bus.address().isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address());
        Launch launch;
        launch.finish([](Alert&) { return int(Alert::FirstButton); });
        QStringList notices;
        Notices::setTestPresenter([&](const Notices::Notice& notice) { notices << notice.text; });
        QDBusConnection caller =
            QDBusConnection::connectToBus(QString::fromUtf8(bus.address()), "caller");
        QVERIFY(caller.isConnected());
        const QString service = InstanceForwarding::serviceName(Bundle::main().bundleIdentifier());
        QDBusPendingCall toggle = caller.asyncCall(QDBusMessage::createMethodCall(
            service, InstanceForwarding::objectPath(Bundle::main().bundleIdentifier()), service,
            QStringLiteral("Toggle")));
        QTRY_VERIFY(QFile::exists(m_started));
        bool mainThreadRan = false;
        OperationQueue::mainQueue().addOperationWithBlock([&] { mainThreadRan = true; });
        QTRY_VERIFY(mainThreadRan);
        QVERIFY(!toggle.isFinished());  // answered only once the switch is done

        openGate();
        QTRY_VERIFY(toggle.isFinished());
        QVERIFY2(!toggle.isError(), qPrintable(toggle.error().message()));
        QCOMPARE(notices, QStringList());
        Notices::setTestPresenter({});
        QDBusConnection::disconnectFromBus("caller");
    }

    void guiThreadRunsWhileTheToolDoes() {
        Launch launch;
        QAction* item = launch.statusMenuItem(QStringLiteral("switchMode:"));
        QVERIFY(item);
        QSignalSpy finished(launch.delegate, &AppDelegate::appearanceSwitchFinished);
        item->trigger();
        QTRY_VERIFY(QFile::exists(m_started));
        bool mainThreadRan = false;
        OperationQueue::mainQueue().addOperationWithBlock([&] { mainThreadRan = true; });
        QTRY_VERIFY(mainThreadRan);
        QCOMPARE(finished.size(), 0);  // the tool is still waiting

        openGate();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
    }
};

LUMENSWAP_TEST_MAIN(TestSwitchModeResponsive)
#include "tst_switchmode_responsive.moc"
