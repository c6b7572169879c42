#include <QCoreApplication>
#include <QtTest>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QThread>

#include "platform/ui/TrayAvailability.h"
#include "support/StatusNotifierWatcherStandIn.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <memory>

using Tray = TrayAvailability::Tray;
Q_DECLARE_METATYPE(TrayAvailability::Tray)

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

}  // namespace

// Whether the desktop has a tray, asked once or followed, and the bounded wait for one
// that the login helper makes: a watcher on a private bus, an XEmbed tray (trayer) on a
// private X server.
class TestTrayAvailability : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;
    QDBusConnection m_panel{QString()};
    QThread m_watcherThread;
    StatusNotifierWatcherStandIn m_watcher{false};

    // The object is exported from its own thread, where Qt makes its relay.
    void showWatcher(bool host) {
        m_watcher.setHostRegistered(host);
        bool exported = false;
        QMetaObject::invokeMethod(
            &m_watcher,
            [&] {
                exported = m_panel.registerObject(kWatcherPath, &m_watcher,
                                                  QDBusConnection::ExportAllProperties);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(exported);
        QVERIFY(m_panel.registerService(kWatcherService));
    }
    void hideWatcher() {
        m_panel.unregisterService(kWatcherService);
        QMetaObject::invokeMethod(
            &m_watcher, [this] { m_panel.unregisterObject(kWatcherPath); },
            Qt::BlockingQueuedConnection);
    }
    // A host registers with the watcher, which says so.
    void registerHost() {
        m_watcher.setHostRegistered(true);
        QVERIFY(m_panel.send(QDBusMessage::createSignal(
            kWatcherPath, kWatcherService, QStringLiteral("StatusNotifierHostRegistered"))));
    }

private Q_SLOTS:
    void initTestCase() {
        qunsetenv("DISPLAY");
        m_watcher.moveToThread(&m_watcherThread);
        m_watcherThread.start();
    }
    void cleanupTestCase() {
        m_watcherThread.quit();
        m_watcherThread.wait();
    }

    void trayFor_data() {
        QTest::addColumn<bool>("watcher");
        QTest::addColumn<bool>("host");
        QTest::addColumn<quint32>("owner");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<Tray>("tray");
        QTest::addColumn<bool>("hasTray");
        const quint32 window = 0x400001;
        QTest::newRow("xcb, watcher with a host")
            << true << true << 0u << "xcb" << Tray::StatusNotifier << true;
        QTest::newRow("xcb, both: the watcher wins")
            << true << true << window << "xcb" << Tray::StatusNotifier << true;
        QTest::newRow("xcb, X11 tray") << false << false << window << "xcb" << Tray::XEmbed << true;
        QTest::newRow("xcb, watcher without a host")
            << true << false << 0u << "xcb" << Tray::None << false;
        QTest::newRow("xcb, a host but no watcher")
            << false << true << 0u << "xcb" << Tray::None << false;
        QTest::newRow("xcb, nothing") << false << false << 0u << "xcb" << Tray::None << false;
        QTest::newRow("wayland, watcher with a host")
            << true << true << 0u << "wayland" << Tray::StatusNotifier << true;
        QTest::newRow("wayland, X11 tray of XWayland")
            << false << false << window << "wayland" << Tray::None << true;
        // The item on the bus is the program's own: it needs no windowing system.
        QTest::newRow("offscreen, watcher with a host")
            << true << true << 0u << "offscreen" << Tray::StatusNotifier << true;
        QTest::newRow("minimal, X11 tray")
            << false << false << window << "minimal" << Tray::None << true;
    }
    void trayFor() {
        QFETCH(bool, watcher);
        QFETCH(bool, host);
        QFETCH(quint32, owner);
        QFETCH(QString, platform);
        QFETCH(Tray, tray);
        QFETCH(bool, hasTray);
        TrayAvailability::State state;
        state.x11Display = owner != 0;
        state.x11TrayOwner = owner;
        state.watcher = watcher;
        state.hostRegistered = host;
        QCOMPARE(TrayAvailability::trayFor(state, platform), tray);
        QCOMPARE(TrayAvailability::hasTray(state), hasTray);
    }

    // Asked once: no host without a watcher, nor from a watcher that has none.
    void probeOnTheSessionBus() {
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        m_panel = QDBusConnection::connectToBus(QString::fromUtf8(m_bus->address()),
                                                QStringLiteral("panel"));
        QVERIFY(m_panel.isConnected());

        TrayAvailability::State state = TrayAvailability::probe();
        QVERIFY(!state.watcher);
        QVERIFY(!state.hostRegistered);
        QVERIFY(!state.x11Display);

        showWatcher(false);
        state = TrayAvailability::probe();
        QVERIFY(state.watcher);
        QVERIFY(!state.hostRegistered);
        QVERIFY(!TrayAvailability::hasTray(state));

        m_watcher.setHostRegistered(true);
        state = TrayAvailability::probe();
        QVERIFY(state.watcher);
        QVERIFY(state.hostRegistered);
        QVERIFY(TrayAvailability::hasTray(state));
        hideWatcher();
        QVERIFY(!TrayAvailability::probe().watcher);
    }

    // The bounded wait ends when a watcher with a host comes, when the watcher's host
    // registers later, and otherwise at the deadline.
    void waitForTrayOnTheSessionBus() {
        QElapsedTimer clock;
        {
            TrayAvailability tray;
            QVERIFY(!TrayAvailability::hasTray(tray.state()));
            QTimer::singleShot(100, this, [this] { showWatcher(true); });
            clock.start();
            QVERIFY(tray.waitForTray(QDeadlineTimer(20000)));
            QVERIFY(clock.elapsed() < 15000);
            hideWatcher();
        }
        {
            showWatcher(false);
            TrayAvailability tray;
            QVERIFY(tray.state().watcher);
            QTimer::singleShot(100, this, [this] { registerHost(); });
            clock.start();
            QVERIFY(tray.waitForTray(QDeadlineTimer(20000)));
            QVERIFY(clock.elapsed() < 15000);
            QVERIFY(tray.state().hostRegistered);
            hideWatcher();
        }
        {
            showWatcher(false);
            TrayAvailability tray;
            clock.start();
            QVERIFY(!tray.waitForTray(QDeadlineTimer(300)));
            QVERIFY(clock.elapsed() >= 250);
            QVERIFY(clock.elapsed() < 5000);
            hideWatcher();
        }
    }

    // A bus not to be asked is not asked, even with a tray on it; with nothing else to
    // watch, the wait ends at once.
    void waitForTrayWithNothingToWatch() {
        showWatcher(true);
        QVERIFY(TrayAvailability::hasTray(TrayAvailability::probe()));
        TrayAvailability tray(TrayAvailability::SessionBus::DoNotAsk);
        QVERIFY(!tray.state().watcher);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!tray.waitForTray(QDeadlineTimer(20000)));
        QVERIFY(clock.elapsed() < 5000);
        hideWatcher();
    }

    // An XEmbed tray taking the screen's selection ends the wait; its leaving is told.
    void x11Tray() {
        QProcess xvfb;
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("640x480x24")});
        QVERIFY2(xvfb.waitForStarted(), "Xvfb is missing; run scripts/bootstrap.sh");
        QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), 20000);
        const QByteArray display = ':' + xvfb.readLine().trimmed();
        qputenv("DISPLAY", display);

        TrayAvailability tray(TrayAvailability::SessionBus::DoNotAsk);
        QVERIFY(tray.state().x11Display);
        QCOMPARE(tray.state().x11TrayOwner, 0u);
        QCOMPARE(tray.x11SelectionName(), QStringLiteral("_NET_SYSTEM_TRAY_S0"));

        QProcess trayer;
        trayer.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top")});
        QVERIFY2(trayer.waitForStarted(), "trayer is missing; run scripts/bootstrap.sh");
        QVERIFY(tray.waitForTray(QDeadlineTimer(20000)));
        QVERIFY(tray.state().x11TrayOwner != 0);
        QCOMPARE(TrayAvailability::probe().x11TrayOwner, tray.state().x11TrayOwner);

        // trayer names no icon colours; a tray that does (as Xfce's does, with its theme's
        // text colour) sets them on the owner, and changes them with the theme.
        QVERIFY(!tray.state().x11TrayForeground);
        auto setColours = [&](const QString& normal) {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), QString::number(tray.state().x11TrayOwner),
                         QStringLiteral("-f"), QStringLiteral("_NET_SYSTEM_TRAY_COLORS"),
                         QStringLiteral("32c"), QStringLiteral("-set"),
                         QStringLiteral("_NET_SYSTEM_TRAY_COLORS"),
                         normal + QStringLiteral(",65535,0,0,65535,32768,0,0,65535,0")});
            QVERIFY2(xprop.waitForFinished(10000) && xprop.exitCode() == 0,
                     "xprop is missing; run scripts/bootstrap.sh");
        };
        setColours(QStringLiteral("61166,61680,61937"));
        QTRY_COMPARE_WITH_TIMEOUT(tray.state().x11TrayForeground.value_or(QColor()),
                                  QColor(0xee, 0xf0, 0xf1), 10000);
        QCOMPARE(TrayAvailability::probe().x11TrayForeground.value_or(QColor()),
                 QColor(0xee, 0xf0, 0xf1));
        setColours(QStringLiteral("8995,9766,10537"));
        QTRY_COMPARE_WITH_TIMEOUT(tray.state().x11TrayForeground.value_or(QColor()),
                                  QColor(0x23, 0x26, 0x29), 10000);

        QSignalSpy changed(&tray, &TrayAvailability::changed);
        trayer.terminate();
        QVERIFY(trayer.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(tray.state().x11TrayOwner, 0u, 10000);
        QVERIFY(changed.count() >= 1);
        QVERIFY(!tray.waitForTray(QDeadlineTimer(0)));

        qunsetenv("DISPLAY");
        xvfb.terminate();
        xvfb.waitForFinished();
    }

    // Last, for the process's session-bus connection is made once: with the bus gone,
    // there is no watcher and no host, and nothing left to wait on.
    void noBusAtAll() {
        m_panel = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
        m_bus.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!QDBusConnection::sessionBus().isConnected(), 10000);
        const TrayAvailability::State state = TrayAvailability::probe();
        QVERIFY(!state.watcher);
        QVERIFY(!state.hostRegistered);
        TrayAvailability tray;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!tray.waitForTray(QDeadlineTimer(20000)));
        QVERIFY(clock.elapsed() < 5000);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestTrayAvailability)
#include "tst_trayavailability.moc"
