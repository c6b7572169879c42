/*
 * Runs the application delegate through its real interface file and checks the menus, windows,
 * defaults and appearance switching that result. Most tests build a Launch, which resets the
 * settings and loads the interface, and then call finish() when they need the state after
 * launching. Alerts are answered by a responder that records what it saw. The defaults file is
 * removed before each test, while the desktop's own appearance setting is shared, so the switching
 * tests make an even number of toggles or compare with the side they started on.
 */
#include <QApplication>
#include <QtTest>

#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

#include "AppTestSupport.h"
#include "app/DefaultsKeys.h"
#include "bindings/MVValueNotEqualToRef.h"
#include "platform/storage/UserDefaultsController.h"
#include "platform/ui/MenuItem.h"
#include "support/TestEnvironment.h"

class TestAppDelegate : public QObject {
    Q_OBJECT

    static QByteArray defaultsFile() {
        // An unreadable or absent file gives an empty array, so a test comparing contents must
        // first check that there are some.
        QFile file(UserDefaults::standardFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What the responder noted about the last alert shown; count tells whether there was one at
    // all.
    struct AlertSeen {
        int count = 0;
        QString message;
        QString informative;
        QStringList buttons;
        Alert::Style style = Alert::Warning;
        bool suppressionShown = false;
        bool statusItemInstalled = false;
    };
    // The responder copies the two pointers, so both the record and the delegate must outlive the
    // launch that uses it. It sets the suppression box as tick says and presses the first button.
    static Alert::Responder answer(AlertSeen* seen, AppDelegate* delegate, bool tick) {
        return [=](Alert& alert) {
            ++seen->count;
            seen->message = alert.messageText();
            seen->informative = alert.informativeText();
            seen->buttons = alert.buttonTitles();
            seen->style = alert.alertStyle();
            seen->suppressionShown = alert.showsSuppressionButton();
            // Read while the alert is up, so it tells whether the status item existed by then and
            // not merely after launching.
            seen->statusItemInstalled = delegate->statusItem() != nullptr;
            alert.setSuppressionButtonState(tick ? 1 : 0);
            return int(Alert::FirstButton);
        };
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. Without it a value stored
    // by one test would hide the registered default that another expects.
    void init() { QFile::remove(UserDefaults::standardFilePath()); }

    // Launching is never finished here: loading the file alone must connect the delegate, its menu
    // and its outlets, and the windows are built as the test asks for them.
    void mainInterfaceFile() {
        Launch launch;
        QVERIFY2(launch.loaded, qPrintable(launch.file.errorString()));
        AppDelegate* delegate = launch.delegate;
        QVERIFY(delegate);
        QVERIFY(delegate->statusMenu());
        QVERIFY(launch.statusMenuItem(QStringLiteral("switchMode:")));
        QCOMPARE(launch.statusMenuItem(QStringLiteral("switchMode:"))->text(),
                 QStringLiteral("Switch Appearance Mode"));
        QVERIFY(launch.statusMenuItem(QStringLiteral("terminate:")));
        // The item must be aimed at the delegate itself, or choosing it would not reach the
        // switch.
        QCOMPARE(MenuItem::target(launch.statusMenuItem(QStringLiteral("switchMode:"))), delegate);

        // The preferences window: its own window, the "Software Update", "Schedule" and
        // "Shortcut" tabs.
        QWidget* prefWindow = delegate->prefWindow();
        QVERIFY(prefWindow);
        // Asking for the window builds it but must not show it.
        QVERIFY(prefWindow->isWindow());
        QVERIFY(!prefWindow->isVisible());
        auto* tabs = prefWindow->findChild<QTabWidget*>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Software Update"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Schedule"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Shortcut"));

        // The main menu bar: the application menu first, then a Help menu.
        QMainWindow* mainWindow = launch.mainWindow();
        QVERIFY(mainWindow);
        const QList<QAction*> menus = mainWindow->menuBar()->actions();
        // At least two menus are needed for the first and last checks below to speak of different
        // ones.
        QVERIFY(menus.size() >= 2);
        QCOMPARE(menus.first()->text(), QStringLiteral("Lumenswap"));
        QVERIFY(delegate->myHelpMenu());
        QCOMPARE(menus.last()->menu(), delegate->myHelpMenu());

        // Creation: the base's fields, the image, the helper, "valueNot0".
        QCOMPARE(delegate->appName(), QStringLiteral("Lumenswap"));
        QCOMPARE(delegate->releaseString(), QStringLiteral("1.2.1"));
        QVERIFY(!delegate->menuIcn().isNull());
        QVERIFY(delegate->helperName().endsWith(QStringLiteral(".macos.lumenswaphelper.1")));
        // The name alone could belong to another transformer, so the cast also checks the class
        // registered under it.
        QVERIFY(std::dynamic_pointer_cast<MVValueNotEqualToRef>(
            ValueTransformer::valueTransformerForName(QStringLiteral("valueNot0"))));
        QVERIFY(!Bundle::imageNamed(QStringLiteral("swUpdate")).isNull());
        // The counterpart of the line above: an unknown name gives a null image, so a non-null one
        // really means the image was found.
        QVERIFY(Bundle::imageNamed(QStringLiteral("no-such-image")).isNull());
    }

    void registeredDefaultsAndInitialValues() {
        Launch launch;
        QVERIFY(launch.loaded);
        UserDefaults& defaults = UserDefaults::standard();
        QCOMPARE(defaults.boolForKey(DefaultsKeys::notifyUpdate), true);
        QCOMPARE(defaults.integerForKey(DefaultsKeys::lastVersionUsedToUpdatePref), 0);
        QCOMPARE(defaults.boolForKey(DefaultsKeys::alertSuppression), false);
        // Reverting in the preferences goes back to these values, so they must be the very ones
        // the delegate registers.
        QCOMPARE(UserDefaultsController::shared().initialValues(),
                 AppDelegate::registeredDefaults());

        // Both values are moved off their defaults, true to false and 0 to 3, so that the revert
        // has something to undo. The results are then read through UserDefaults, which shows that
        // the controller writes to the same store.
        UserDefaultsController::shared().setValue(DefaultsKeys::notifyUpdate, false);
        UserDefaultsController::shared().setValue(DefaultsKeys::lastVersionUsedToUpdatePref, 3);
        UserDefaultsController::shared().revertToInitialValues();
        QCOMPARE(defaults.boolForKey(DefaultsKeys::notifyUpdate), true);
        QCOMPARE(defaults.integerForKey(DefaultsKeys::lastVersionUsedToUpdatePref), 0);
    }

    // Offscreen there is no tray: the first-run alert would point at an icon that is not there
    // and, being modal, hold the window that stands in for it. The window's message takes its
    // place, and the alert is left unsuppressed for a start with a tray (tst_firstrun).
    void noFirstRunAlertWithoutATray() {
        AlertSeen seen;
        Launch launch;
        // The responder would tick the suppression box if it were asked, so both the count and the
        // missing key below show that it was not.
        launch.finish(answer(&seen, launch.delegate, true));
        QCOMPARE(seen.count, 0);
        QVERIFY(!launch.delegate->statusItem()->isShownByDesktop());
        QVERIFY(launch.mainWindow() && launch.mainWindow()->isVisible());
        // A modal widget left open would block input to the window that stands in for the icon.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QString said = launch.delegate->presenceLabel()->text();
        QVERIFY2(said.contains(QStringLiteral("no tray")), qPrintable(said));
        // Asks for the stored object because boolForKey gives false for a missing key too and
        // could not tell the two apart.
        QVERIFY(!UserDefaults::standard().objectForKey(DefaultsKeys::alertSuppression).isValid());
        // Hidden so that it does not stay on screen into the following tests.
        launch.mainWindow()->hide();
    }

    void stateAfterLaunchAndTermination() {
        AlertSeen seen;
        Launch launch;
        launch.finish(answer(&seen, launch.delegate, true));
        AppDelegate* delegate = launch.delegate;
        // A fresh start must not report launch at login as on.
        QVERIFY(!delegate->launchOnLogin());
        // Offscreen there is no tray: the application's window stands in for its icon and
        // says why, and how else to switch.
        QVERIFY(!delegate->statusItem()->isShownByDesktop());
        // With its window standing in for the icon, the application has to count as a foreground
        // one.
        QVERIFY(!delegate->isBackgroundApp());
        QVERIFY(delegate->presenceLabel());
        const QString said = delegate->presenceLabel()->text();
        QVERIFY2(said.contains(QStringLiteral("no tray")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("lumenswap --toggle")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Switch Appearance")), qPrintable(said));
        QVERIFY(delegate->statusItem());
        QCOMPARE(delegate->statusItem()->menu(), delegate->statusMenu());
        QCOMPARE(delegate->statusItem()->length(), -1.0);
        QVERIFY(!delegate->statusItem()->image().isNull());

        // A stored value for the termination to leave as it is (without a tray no first-run
        // alert stored one).
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
        const QByteArray before = defaultsFile();
        // An empty result would make the comparison below pass without proving anything. It also
        // shows that the value reaches the file without waiting for termination.
        QVERIFY(!before.isEmpty());
        delegate->applicationWillTerminate(nullptr);
        QCOMPARE(defaultsFile(), before);
    }

    // The launch builds only what the status item needs; each way to a window builds that
    // window's file the first time, and only that one.
    void windowsBuiltOnFirstUse_data() {
        // The path is either a menu item's selector, ending in a colon, or one of the plain words
        // the test maps to a direct call. An empty path does nothing after the launch.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("built");
        // Offscreen there is no tray, so the launch itself builds the main window: it stands
        // in for the icon. The preferences window is still built only when asked for.
        QTest::newRow("launch alone") << "" << QStringList{"MainWindow"};
        QTest::newRow("Preferences item")
            << "openPreferences:" << QStringList{"MainWindow", "prefWindow"};
        QTest::newRow("preferences at a panel")
            << "panel" << QStringList{"MainWindow", "prefWindow"};
        QTest::newRow("foreground") << "foreground" << QStringList{"MainWindow"};
        QTest::newRow("background") << "background" << QStringList{"MainWindow"};
        QTest::newRow("help menu outlet") << "help" << QStringList{"MainWindow"};
    }
    void windowsBuiltOnFirstUse() {
        QFETCH(QString, path);
        QFETCH(QStringList, built);
        // Lists the windows that exist, hidden ones included, and leaves out menus and other
        // top-level widgets. Sorting makes the order predictable: "MainWindow" comes before
        // "prefWindow" because capitals sort first.
        auto windows = [] {
            QStringList names;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMainWindow*>(widget)) {
                    names.append(widget->objectName());
                }
            }
            names.sort();
            return names;
        };
        Launch launch;
        QVERIFY(launch.loaded);
        AlertSeen seen;
        launch.finish(answer(&seen, launch.delegate, true));
        QVERIFY(launch.delegate->statusItem());
        QVERIFY(launch.delegate->statusMenu());
        // The starting point of every row. The comparison is exact, so a window left over from an
        // earlier launch would fail it too.
        QCOMPARE(windows(), QStringList{QStringLiteral("MainWindow")});

        AppDelegate* delegate = launch.delegate;
        if (path == QStringLiteral("panel")) {
            delegate->openPreferencesAtTab(0);
        } else if (path == QStringLiteral("foreground")) {
            delegate->trasformToForegroundApp(nullptr);
        } else if (path == QStringLiteral("background")) {
            delegate->trasformToBackgroundApp(nullptr);
        } else if (path == QStringLiteral("help")) {
            QVERIFY(delegate->myHelpMenu());
        } else if (!path.isEmpty()) {
            // Any path that is not one of the words above is taken as a selector and triggered
            // through the status menu, as a user would.
            launch.statusMenuItem(path)->trigger();
        }
        QCOMPARE(windows(), built);
        // builtMainWindow() is used because it reports the window without creating it;
        // Launch::mainWindow() would build the very thing being checked for.
        QCOMPARE(ApplicationObject::shared().builtMainWindow() != nullptr,
                 built.contains(QStringLiteral("MainWindow")));

        // Built once: asking again gives the same window.
        if (built.contains(QStringLiteral("prefWindow"))) {
            QWidget* window = delegate->prefWindow();
            QCOMPARE(window->objectName(), QStringLiteral("prefWindow"));
            QCOMPARE(delegate->prefWindow(), window);
            // Closing must not destroy the window: the last comparison still expects it in the
            // list.
            window->close();
        }
        if (built.contains(QStringLiteral("MainWindow"))) {
            QCOMPARE(launch.mainWindow(), ApplicationObject::shared().builtMainWindow());
            // The Help menu in the window's bar and the delegate's outlet must be the same object,
            // whichever was asked for first.
            QCOMPARE(launch.mainWindow()->menuBar()->actions().last()->menu(),
                     delegate->myHelpMenu());
            launch.mainWindow()->hide();
        }
        // Repeated after all the getters, the close and the hide, to show that none of them built
        // a second window or removed one.
        QCOMPARE(windows(), built);
    }

    // The enable and disable items carry opposite marks for the same setting. The last row has the
    // setting on and an unrelated item, which must stay unmarked.
    void validateMenuItem_data() {
        QTest::addColumn<bool>("launchOnLogin");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("state");
        QTest::newRow("enable item, off") << false << "enableLaunchAtLogin:" << int(MenuItem::Off);
        QTest::newRow("disable item, off") << false << "disableLaunchAtLogin:" << int(MenuItem::On);
        QTest::newRow("enable item, on") << true << "enableLaunchAtLogin:" << int(MenuItem::On);
        QTest::newRow("disable item, on") << true << "disableLaunchAtLogin:" << int(MenuItem::Off);
        QTest::newRow("other item") << true << "switchMode:" << int(MenuItem::Off);
    }
    void validateMenuItem() {
        QFETCH(bool, launchOnLogin);
        QFETCH(QString, selector);
        QFETCH(int, state);
        // No interface file is loaded: validation depends only on the launch setting and on the
        // item's selector property, so a bare delegate and a loose action are enough.
        AppDelegate delegate;
        delegate.setLaunchOnLogin(launchOnLogin);
        QAction item;
        item.setProperty(MenuItem::selectorProperty, selector);
        // The result says whether the item may be chosen, which holds in every row; the mark is
        // set on the item as a side effect.
        QVERIFY(delegate.validateMenuItem(&item));
        QCOMPARE(int(MenuItem::state(&item)), state);
    }

    void statusMenuIsValidatedBeforeItShows() {
        Launch launch;
        QMenu* menu = launch.delegate->statusMenu();
        // Every item is disabled first, so the switch item can only be enabled again by the
        // validation that the signal below sets off.
        for (QAction* item : menu->actions()) {
            item->setEnabled(false);
        }
        // Emits the signal a menu sends before it opens, without showing one. Launching has not
        // been finished, so the connection must come from loading.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QVERIFY(launch.statusMenuItem(QStringLiteral("switchMode:"))->isEnabled());
    }

    void appearanceToggleScript() {
        const QString script = AppDelegate::appearanceToggleScript();
        // Five indents of 35 make 175, the statements 32, 27, 30, 8 and 8 make 105, and the four
        // line feeds bring it to 284. A line feed after the last line would give 285.
        QCOMPARE(script.size(), 284);
        const QStringList lines = script.split(u'\n');
        const QStringList expected{QStringLiteral("tell application \"System Events\""),
                                   QStringLiteral("tell appearance preferences"),
                                   QStringLiteral("set dark mode to not dark mode"),
                                   QStringLiteral("end tell"), QStringLiteral("end tell")};
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i) {
            // Compares the whole line, so a changed indent fails even when the statement itself is
            // right.
            QCOMPARE(lines.at(i), QString(35, u' ') + expected.at(i));
        }
    }

    // The real setting, through the status menu's item: two toggles come back. Each runs off
    // the GUI thread, so the test waits for its result.
    void toggleTwiceReturnsTheDesktopToWhereItWas() {
        Launch launch;
        QAction* item = launch.statusMenuItem(QStringLiteral("switchMode:"));
        QVERIFY(item);
        QSignalSpy finished(launch.delegate, &AppDelegate::appearanceSwitchFinished);
        // The first toggle must give the dark side, so the desktop has to start on the other one.
        // Four toggles make two round trips, which also leaves the setting as it was found.
        for (const QByteArray expected : {"color-scheme='prefer-dark'", "color-scheme='default'",
                                          "color-scheme='prefer-dark'", "color-scheme='default'"}) {
            // Counted before the trigger, so the wait below is for this toggle's result and not
            // for an earlier one.
            const qsizetype before = finished.size();
            item->trigger();
            QTRY_COMPARE(finished.size(), before + 1);
            QCOMPARE(finished.last().at(0).toBool(), true);
            // The signal says the switch succeeded; the settings file shows that the desktop's
            // stored value really changed.
            QVERIFY2(keyfileContent().contains(expected), keyfileContent());
        }
    }

    // Toggles chosen faster than they run wait for each other: each reads what the one before
    // it wrote, so an even number of them ends where the desktop started.
    void quickTogglesRunOneAfterAnother() {
        Launch launch;
        QAction* item = launch.statusMenuItem(QStringLiteral("switchMode:"));
        QVERIFY(item);
        // The starting side is read and not assumed, since the test only needs to know whether the
        // end matches it.
        const bool darkBefore = keyfileContent().contains("color-scheme='prefer-dark'");
        QSignalSpy finished(launch.delegate, &AppDelegate::appearanceSwitchFinished);
        // All six are triggered before the event loop runs again, so none of their results can
        // have been waited for in between.
        for (int i = 0; i < 6; ++i) {
            item->trigger();
        }
        QTRY_COMPARE(finished.size(), 6);
        // Checked one by one, because an even number of failed toggles would also leave the
        // setting unchanged.
        for (const QList<QVariant>& outcome : finished) {
            QCOMPARE(outcome.at(0).toBool(), true);
        }
        QCOMPARE(keyfileContent().contains("color-scheme='prefer-dark'"), darkBefore);
        bool called = false;
        // A seventh toggle, this time by direct call, so the desktop must end on the other side. A
        // failed check inside the callback returns from the callback only, leaving called false,
        // and the wait below then fails as well.
        launch.delegate->runAppearanceSwitch([&called](bool ok, const QString& reason) {
            QVERIFY2(ok, qPrintable(reason));
            called = true;
        });
        QTRY_VERIFY(called);
        // Compared with the start and not with a fixed side, like the check after the six.
        QCOMPARE(keyfileContent().contains("color-scheme='prefer-dark'"), !darkBefore);
    }
};

LUMENSWAP_TEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
