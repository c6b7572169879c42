/*
 * Follows a user's click from three places to the shared MVPhoneHome: the status menu, the
 * preferences panel and the application menu. Each of these tests launches the application, finds
 * the control, points the shared checker at a loopback server and expects a single alert from one
 * click. The redirection has to come after the launch, which sets the checker's addresses itself.
 * The last test covers main windows that offer no application menu to extend.
 */
#include <QApplication>
#include <QtTest>

#include <QCheckBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include "LoopbackServer.h"
#include "UpdateTestSupport.h"
#include "app/AppTestSupport.h"
#include "platform/plist/PropertyList.h"
#include "platform/ui/MenuItem.h"
#include "shell/FrameworkDefaultsKeys.h"
#include "support/TestEnvironment.h"
#include "update/MVPhoneHome.h"

// The ways the user starts a check from the main interface file, and the application
// menu's "Software Update…" item.
class TestUpdateMenu : public QObject {
    Q_OBJECT
    LoopbackServer server;

    // Points the shared checker at the loopback server, after the launch configured it.
    void serveUpdate() {
        server.setReply("/list", LoopbackServer::serve(PropertyList::writeXml(QVariantMap{
                                     {QStringLiteral("LRA"), QVariant(qlonglong(10300))}})));
        MVPhoneHome::sharedPhoneHome()->SetValueAppRelease(10201, QStringLiteral("Lumenswap"),
                                                           server.url("/list"), {}, {}, {});
    }
    static bool checkEnds() {
        return QTest::qWaitFor(
            [] { return !MVPhoneHome::sharedPhoneHome()->isChekingUpdateSystem(); }, 60000);
    }

private Q_SLOTS:
    void statusMenuItem() {
        Launch launch;
        QVERIFY(launch.loaded);
        // Answers whatever alerts the launch brings up with their first button, so that none is
        // left waiting when the update check starts.
        launch.finish([](Alert&) { return Alert::FirstButton; });
        QVERIFY(!MVPhoneHome::sharedPhoneHome()->isChekingUpdateSystem());
        const QList<QAction*> items = launch.delegate->statusMenu()->actions();
        QAction* check = launch.statusMenuItem(QStringLiteral("checkForLastReleaseAvailable:"));
        QVERIFY(check);
        QCOMPARE(check->text(), QStringLiteral("Check for Updates\u2026"));
        // Last of the window items (Preferences…, About), just above Quit's group.
        const qsizetype at = items.indexOf(check);
        // The neighbours fix the item's place: About before it, a separator after it, then Quit. A
        // new item in this group has to keep that order or change these checks.
        QCOMPARE(MenuItem::action(items.value(at - 1)), QStringLiteral("openAbout:"));
        QVERIFY(items.value(at + 1)->isSeparator());
        QCOMPARE(MenuItem::action(items.value(at + 2)), QStringLiteral("terminate:"));

        serveUpdate();
        // The server outlives the single test and /list is used by several, so requests are
        // counted from this value.
        const int before = server.requestCount("/list");
        AlertRecorder alerts(Alert::ThirdButton);
        check->trigger();
        QVERIFY(checkEnds());
        QCOMPARE(server.requestCount("/list"), before + 1);
        QCOMPARE(alerts.shown.size(), 1);
        QCOMPARE(alerts.shown.first().message,
                 QStringLiteral("There is an update available for Lumenswap"));
    }

    void softwareUpdatePanel() {
        Launch launch;
        QVERIFY(launch.loaded);
        QVERIFY(launch.delegate->prefWindow());
        QWidget* panel = launch.delegate->prefWindow()->findChild<QWidget*>(
            QStringLiteral("softwareUpdatePanel"));
        QVERIFY(panel);
        QVERIFY(panel->sizeHint().height() <= 150);
        auto* notify = panel->findChild<QCheckBox*>(QStringLiteral("notifyUpdateCheckBox"));
        auto* checkNow = panel->findChild<QPushButton*>(QStringLiteral("checkNowButton"));
        QVERIFY(notify && checkNow);
        QCOMPARE(checkNow->text(), QStringLiteral("Check Now"));

        // The checkbox follows and writes "notifyUpdate".
        QVERIFY(notify->isChecked());
        // The box starts checked and the click has to store false. Writing true to the defaults
        // must then check it again without a click, which shows that the link works in both
        // directions.
        notify->click();
        QCOMPARE(UserDefaults::standard().objectForKey(DefaultsKeys::notifyUpdate),
                 QVariant(false));
        UserDefaults::standard().setBool(true, DefaultsKeys::notifyUpdate);
        QVERIFY(notify->isChecked());

        serveUpdate();
        const int before = server.requestCount("/list");
        AlertRecorder alerts(Alert::ThirdButton);
        checkNow->click();
        // Tested before the event loop turns: the click itself has to raise the flag, or
        // checkEnds() would return before the check began.
        QVERIFY(MVPhoneHome::sharedPhoneHome()->isChekingUpdateSystem());
        QVERIFY(checkEnds());
        QCOMPARE(server.requestCount("/list"), before + 1);
        QCOMPARE(alerts.shown.size(), 1);
    }

    // The main window is built on first use: the item goes in whether it was built before
    // the launch step or only later, and the step itself builds nothing.
    void softwareUpdateItemInTheApplicationMenu_data() {
        QTest::addColumn<bool>("builtFirst");
        QTest::newRow("window built before the step") << true;
        QTest::newRow("window built after the step") << false;
    }
    void softwareUpdateItemInTheApplicationMenu() {
        QFETCH(bool, builtFirst);
        Launch launch;
        QVERIFY(launch.loaded);
        if (builtFirst) {
            QVERIFY(launch.mainWindow());
        }
        // When the window already exists the item goes in now; otherwise it has to be added when
        // the window is built later. Both rows expect the same menu afterwards.
        launch.delegate->adjustBeforeFinishingLaunching();
        // Has to come before launch.mainWindow(), which builds the window if need be and would
        // hide that the step had built one.
        QCOMPARE(ApplicationObject::shared().builtMainWindow() != nullptr, builtFirst);
        QMainWindow* window = launch.mainWindow();
        QVERIFY(window);
        QMenu* applicationMenu = window->menuBar()->actions().first()->menu();
        const QList<QAction*> items = applicationMenu->actions();
        // The nine entries include the new item and the separators, so adding or removing any
        // entry of this menu means changing the number.
        QCOMPARE(items.size(), 9);
        QCOMPARE(MenuItem::action(items.at(0)), QStringLiteral("openAbout:"));
        QAction* item = items.at(1);
        QVERIFY(items.at(2)->isSeparator());
        QCOMPARE(item->text(), QStringLiteral("Software Update\u2026"));
        QVERIFY(item->shortcut().isEmpty());
        QCOMPARE(MenuItem::action(item), QStringLiteral("checkForLastReleaseAvailable:"));
        QCOMPARE(MenuItem::target(item), static_cast<QObject*>(launch.delegate));

        serveUpdate();
        AlertRecorder alerts(Alert::ThirdButton);
        applicationMenu->popup(QPoint(0, 0));  // validation enables every item
        QVERIFY(item->isEnabled());
        applicationMenu->hide();
        item->trigger();
        QVERIFY(checkEnds());
        QCOMPARE(alerts.shown.size(), 1);
    }

    void noApplicationMenuNoItem() {
        QMainWindow window;
        // An action without a submenu has a null menu(), so the step finds a first entry but
        // nothing to put the item into. The menu bar must keep its single action.
        window.menuBar()->addAction(QStringLiteral("Plain"));  // no submenu
        MVAppDelegateBase base;
        ApplicationObject::shared().setMainWindow(&window);
        base.adjustBeforeFinishingLaunching();
        QCOMPARE(window.menuBar()->actions().size(), 1);
        // The window is a local object, so the shared pointer to it is cleared before it goes out
        // of scope. This also sets up the second case, where there is no main window.
        ApplicationObject::shared().setMainWindow(nullptr);
        MVAppDelegateBase orphan;
        orphan.adjustBeforeFinishingLaunching();  // no main window at all: nothing happens
        QCOMPARE(window.menuBar()->actions().size(), 1);
    }
};

LUMENSWAP_TEST_MAIN(TestUpdateMenu)
#include "tst_updatemenu.moc"
