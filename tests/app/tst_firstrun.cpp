#include <QApplication>
#include <QtTest>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDeadlineTimer>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include "AppTestSupport.h"
#include "app/DefaultsKeys.h"
#include "support/StatusNotifierWatcherStandIn.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <cstdio>

#include <unistd.h>

namespace {

struct AlertSeen {
    int count = 0;
    QString message;
    QString informative;
    QStringList buttons;
    Alert::Style style = Alert::Warning;
    bool suppressionShown = false;
    bool iconShown = false;
};

}  // namespace

// The first-run alert on a desktop that has a tray, and its place taken by the window on one
// that has none: the application on a private X server, with a tray of the test's own on a
// private bus (Qt has no tray offscreen).
class TestFirstRun : public QObject {
    Q_OBJECT

    QThread m_thread;
    StatusNotifierWatcherStandIn m_watcher;
    QDBusConnection m_tray{QString()};

    static Alert::Responder answer(AlertSeen* seen, AppDelegate* delegate, bool tick) {
        return [=](Alert& alert) {
            ++seen->count;
            seen->message = alert.messageText();
            seen->informative = alert.informativeText();
            seen->buttons = alert.buttonTitles();
            seen->style = alert.alertStyle();
            seen->suppressionShown = alert.showsSuppressionButton();
            seen->iconShown = delegate->statusItem() && delegate->statusItem()->isShownByDesktop();
            alert.setSuppressionButtonState(tick ? 1 : 0);
            return int(Alert::FirstButton);
        };
    }
    // Registered from the watcher's own thread, where it lives.
    void setTray() {
        bool registered = false;
        QMetaObject::invokeMethod(
            &m_watcher,
            [this, &registered] {
                registered =
                    m_tray.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                                          QDBusConnection::ExportScriptableContents |
                                              QDBusConnection::ExportAllProperties) &&
                    m_tray.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(registered);
    }

private Q_SLOTS:
    void initTestCase() {
        m_watcher.moveToThread(&m_thread);
        m_thread.start();
        m_tray = QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                               QStringLiteral("tray"));
        QVERIFY(m_tray.isConnected());
    }
    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("tray"));
        m_thread.quit();
        m_thread.wait();
    }

    // First, with no tray yet: no alert, the window stands in with its message and its button
    // free, and nothing is stored, so a later start with a tray still shows the alert.
    void withoutATrayTheWindowTakesTheAlertsPlace() {
        AlertSeen seen;
        {
            Launch first;
            QVERIFY2(first.loaded, qPrintable(first.file.errorString()));
            first.finish(answer(&seen, first.delegate, true));
            QCOMPARE(seen.count, 0);
            QVERIFY(!first.delegate->statusItem()->hasTray());
            QMainWindow* window = first.mainWindow();
            QVERIFY(window && window->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            auto* button = window->findChild<QPushButton*>(QStringLiteral("switchButton"));
            QVERIFY(button && button->isEnabled());
            const QString said = first.delegate->presenceLabel()->text();
            QVERIFY2(said.contains(QStringLiteral("no tray")), qPrintable(said));
            QVERIFY(
                !UserDefaults::standard().objectForKey(DefaultsKeys::alertSuppression).isValid());

            // A tray that comes later takes over from the window.
            setTray();
            QTRY_VERIFY(first.delegate->statusItem()->isShownByDesktop());
            QTRY_VERIFY(!window->isVisible());
        }

        Launch second;
        second.finish(answer(&seen, second.delegate, false));
        QCOMPARE(seen.count, 1);
        QVERIFY(seen.iconShown);
    }

    void firstRunAlertWithATray() {
        UserDefaults::standard().removeObjectForKey(DefaultsKeys::alertSuppression);
        AlertSeen seen;
        {
            Launch first;
            first.finish(answer(&seen, first.delegate, false));
            // With its icon in the tray the application shows no window of its own.
            QVERIFY(first.delegate->isBackgroundApp());
        }
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.message,
                 QStringLiteral("Lumenswap provides a fast way to switch your desktop from "
                                "Light Mode and Dark Mode appearance"));
        QCOMPARE(seen.informative,
                 QStringLiteral("Lumenswap installs a small icon in the right part of your panel, "
                                "always available.\nTo switch mode simply click it in the panel "
                                "and select 'Switch Appearance Mode'"));
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(seen.style, Alert::Informational);
        QVERIFY(seen.suppressionShown);
        // The status item is in the tray before the alert is up.
        QVERIFY(seen.iconShown);
        // Closed without the box ticked: nothing stored, so the next launch asks again.
        QVERIFY(!UserDefaults::standard().objectForKey(DefaultsKeys::alertSuppression).isValid());
        {
            Launch second;
            second.finish(answer(&seen, second.delegate, true));
        }
        QCOMPARE(seen.count, 2);
        {
            Launch third;
            third.finish(answer(&seen, third.delegate, false));
            QCOMPARE(seen.count, 2);
            QCOMPARE(UserDefaults::standard().objectForKey(DefaultsKeys::alertSuppression),
                     QVariant(true));
        }
    }
};

// The X server and the bus come first: the application object opens the display, and the tray
// is looked for on the session bus.
int main(int argc, char** argv) {
    TestEnvironment environment;
    QProcess xvfb;
    xvfb.setChildProcessModifier([] { ::setsid(); });
    // -displayfd 1: the server picks a free display and prints its number when it is ready.
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp"), QStringLiteral("-noreset")});
    const QDeadlineTimer deadline(20000);
    while (xvfb.state() != QProcess::NotRunning && !xvfb.canReadLine() && !deadline.hasExpired()) {
        xvfb.waitForReadyRead(int(deadline.remainingTime()));
    }
    const QByteArray display = xvfb.readLine().trimmed();
    if (display.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start (scripts/bootstrap.sh installs it)\n");
        return 1;
    }
    environment.set("DISPLAY", ":" + display);
    environment.set("QT_QPA_PLATFORM", "xcb");
    environment.unset("WAYLAND_DISPLAY");
    int status = 1;
    {
        PrivateSessionBus bus;
        if (bus.address().isEmpty()) {
            std::fprintf(stderr, "the private session bus did not start\n");
        } else {
            QApplication app(argc, argv);
            TestFirstRun test;
            status = QTest::qExec(&test, argc, argv);
        }
    }
    xvfb.terminate();
    xvfb.waitForFinished();
    return status;
}

#include "tst_firstrun.moc"
