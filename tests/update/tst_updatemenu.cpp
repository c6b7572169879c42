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
        launch.finish([](Alert&) { return Alert::FirstButton; });
        QVERIFY(!MVPhoneHome::sharedPhoneHome()->isChekingUpdateSystem());
        const QList<QAction*> items = launch.delegate->statusMenu()->actions();
        QAction* check = launch.statusMenuItem(QStringLiteral("checkForLastReleaseAvailable:"));
        QVERIFY(check);
        QCOMPARE(check->text(), QStringLiteral("Check for Updates\u2026"));
        // Last of the window items (Preferences…, About), just above Quit's group.
        const qsizetype at = items.indexOf(check);
        QCOMPARE(MenuItem::action(items.value(at - 1)), QStringLiteral("openAbout:"));
        QVERIFY(items.value(at + 1)->isSeparator());
        QCOMPARE(MenuItem::action(items.value(at + 2)), QStringLiteral("terminate:"));

        serveUpdate();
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
        QWidget* panel =
            launch.file.root()->findChild<QWidget*>(QStringLiteral("softwareUpdatePanel"));
        QVERIFY(panel);
        QVERIFY(panel->sizeHint().height() <= 150);
        auto* notify = panel->findChild<QCheckBox*>(QStringLiteral("notifyUpdateCheckBox"));
        auto* checkNow = panel->findChild<QPushButton*>(QStringLiteral("checkNowButton"));
        QVERIFY(notify && checkNow);
        QCOMPARE(checkNow->text(), QStringLiteral("Check Now"));

        // The checkbox follows and writes "notifyUpdate".
        QVERIFY(notify->isChecked());
        notify->click();
        QCOMPARE(UserDefaults::standard().objectForKey(DefaultsKeys::notifyUpdate),
                 QVariant(false));
        UserDefaults::standard().setBool(true, DefaultsKeys::notifyUpdate);
        QVERIFY(notify->isChecked());

        serveUpdate();
        const int before = server.requestCount("/list");
        AlertRecorder alerts(Alert::ThirdButton);
        checkNow->click();
        QVERIFY(MVPhoneHome::sharedPhoneHome()->isChekingUpdateSystem());
        QVERIFY(checkEnds());
        QCOMPARE(server.requestCount("/list"), before + 1);
        QCOMPARE(alerts.shown.size(), 1);
    }

    void softwareUpdateItemInTheApplicationMenu() {
        Launch launch;
        QVERIFY(launch.loaded);
        auto* window = qobject_cast<QMainWindow*>(launch.file.root());
        QVERIFY(window);
        QMenu* applicationMenu = window->menuBar()->actions().first()->menu();
        const QList<QAction*> before = applicationMenu->actions();
        launch.delegate->adjustBeforeFinishingLaunching();
        const QList<QAction*> after = applicationMenu->actions();
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.at(0), before.at(0));
        QAction* item = after.at(1);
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
        window.menuBar()->addAction(QStringLiteral("Plain"));  // no submenu
        auto* base = new MVAppDelegateBase;
        base->setParent(&window);
        base->adjustBeforeFinishingLaunching();
        QCOMPARE(window.menuBar()->actions().size(), 1);
        MVAppDelegateBase orphan;
        orphan.adjustBeforeFinishingLaunching();  // no main window at all: nothing happens
    }
};

LUMENSWAP_TEST_MAIN(TestUpdateMenu)
#include "tst_updatemenu.moc"
