#include <QApplication>
#include <QtTest>

#include <QLayout>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/AppTestSupport.h"
#include "platform/ui/MenuItem.h"
#include "prefs/MyPrefToolbarDelegate.h"
#include "prefs/SelectableToolbar.h"
#include "schedule/ScheduleSettings.h"
#include "support/TestEnvironment.h"

#include <memory>

namespace {

constexpr int scheduleHeight = 350;

// The main interface file loaded as the program loads it, and its preferences window built.
struct PrefWindow {
    Launch launch;
    MyPrefToolbarDelegate* prefs = nullptr;
    QMainWindow* window = nullptr;
    QTabWidget* tabs = nullptr;

    PrefWindow() {
        window = qobject_cast<QMainWindow*>(launch.delegate->prefWindow());
        if (window) {
            prefs =
                window->findChild<MyPrefToolbarDelegate*>(QStringLiteral("prefToolbarDelegate"));
            tabs = window->findChild<QTabWidget*>(QStringLiteral("prefTabView"));
        }
    }
    SelectableToolbar* toolbar() const { return prefs->toolbar(); }
    QAction* item(int panel = 0) const { return toolbar()->items().value(panel); }
    int contentHeight() const { return window->centralWidget()->height(); }
    bool animating() const {
        const auto* animation = window->findChild<QPropertyAnimation*>();
        return animation && animation->state() == QAbstractAnimation::Running;
    }
    // Shown where the test can see it move: a taller window with another title.
    void showOffPanel(int height = 400) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setGeometry(60, 40, window->width(), height);
        window->setWindowTitle(QStringLiteral("Elsewhere"));
        QCOMPARE(window->geometry(), QRect(60, 40, window->width(), height));
    }
};

// A delegate that is not the preferences one, to put on a window's tool bar.
class OtherDelegate : public ToolbarDelegate {
public:
    QStringList toolbarDefaultItemIdentifiers(QToolBar*) override { return {}; }
    QStringList toolbarAllowedItemIdentifiers(QToolBar*) override { return {}; }
    QStringList toolbarSelectableItemIdentifiers(QToolBar*) override { return {}; }
    QAction* toolbar(QToolBar*, const QString&, bool) override { return nullptr; }
};

// Who has the focus, as a line of the test's expectations: the control's name, or a tool
// bar item's text.
QString focusName(QWidget* window) {
    QWidget* focused = window->focusWidget();
    if (auto* button = qobject_cast<QToolButton*>(focused); button && button->defaultAction()) {
        return QStringLiteral("item ") + button->defaultAction()->text();
    }
    return focused ? focused->objectName() : QStringLiteral("none");
}

// The focus after each of `count` presses of the key.
QStringList focusWalk(QWidget* window, Qt::Key key, int count,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        visited << focusName(window);
    }
    return visited;
}

}  // namespace

class TestPrefWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stateAfterLoading() {
        PrefWindow p;
        QVERIFY2(p.launch.loaded, qPrintable(p.launch.file.errorString()));
        QVERIFY(p.prefs && p.window && p.tabs);
        QCOMPARE(p.prefs->myWindow(), p.window);
        QCOMPARE(p.launch.delegate->prefWindow(), p.window);
        QCOMPARE(p.prefs->myTabView(), p.tabs);
        QVERIFY(!p.window->isVisible());

        // The tool bar: the delegate's own, alone on the window, not to be changed.
        SelectableToolbar* toolbar = p.toolbar();
        QVERIFY(toolbar);
        QCOMPARE(toolbar->identifier(), QStringLiteral("prefToolBar"));
        QCOMPARE(toolbar->delegate(), p.prefs);
        QCOMPARE(SelectableToolbar::windowToolbar(p.window), toolbar);
        QCOMPARE(p.window->findChildren<QToolBar*>().size(), 1);
        QCOMPARE(p.window->toolBarArea(toolbar), Qt::TopToolBarArea);
        QVERIFY(!toolbar->allowsUserCustomization());
        QVERIFY(!toolbar->isMovable());
        QVERIFY(!toolbar->isFloatable());
        QVERIFY(!SelectableToolbar::showsToolbarButton(p.window));
        std::unique_ptr<QMenu> popup(p.window->createPopupMenu());
        QVERIFY(!popup || popup->isEmpty());
        QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

        // Its items, one per panel, the first chosen.
        QCOMPARE(toolbar->items().size(), 3);
        const QStringList labels{QStringLiteral("Software Update"), QStringLiteral("Schedule"),
                                 QStringLiteral("Shortcut")};
        for (int panel : {0, 1, 2}) {
            const QString label = labels.at(panel);
            QAction* item = p.item(panel);
            QCOMPARE(SelectableToolbar::itemIdentifier(item), QString::number(panel));
            QCOMPARE(item->text(), label);
            QCOMPARE(item->property("paletteLabel").toString(), label);
            QCOMPARE(item->toolTip(), label);
            QVERIFY(!item->icon().isNull());
            QCOMPARE(MenuItem::tag(item), panel);
            QCOMPARE(MenuItem::action(item), QStringLiteral("PanelAction:"));
            QCOMPARE(MenuItem::target(item), p.prefs);
            QVERIFY(item->isCheckable());
            QCOMPARE(item->isChecked(), panel == 0);
        }

        // Panel 0 selected, the window titled after it, the tab view without tabs.
        QCOMPARE(toolbar->selectedItemIdentifier(), QStringLiteral("0"));
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(p.tabs->currentIndex(), 0);
        QCOMPARE(p.tabs->currentWidget()->objectName(), QStringLiteral("softwareUpdatePanel"));
        QVERIFY(p.tabs->tabBar()->isHidden());
        QCOMPARE(p.prefs->myHeightArray(), (QVariantList{150, scheduleHeight, 230}));

        // Sized while hidden; shown, the content area is 150 high below the tool bar.
        const int nonContent = MVPrefToolbarDelegate::ToolbarHeightForWindow(p.window);
        QVERIFY(nonContent >= toolbar->sizeHint().height());
        QCOMPARE(p.window->frameGeometry().height(), 150 + nonContent);
        p.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.window));
        QCOMPARE(p.contentHeight(), 150);
        QCOMPARE(p.tabs->height(), 150);
        QVERIFY(toolbar->isVisible());
        QCOMPARE(toolbar->geometry().bottom() + 1, p.window->centralWidget()->y());
    }

    void clickingTheSelectedItemAgain() {
        PrefWindow p;
        QVERIFY(p.launch.loaded);
        p.showOffPanel();
        const QRect before = p.window->frameGeometry();
        auto* button = qobject_cast<QToolButton*>(p.toolbar()->widgetForAction(p.item()));
        QVERIFY(button);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(p.toolbar()->selectedItemIdentifier(), QStringLiteral("0"));
        QVERIFY(p.item()->isChecked());
        QCOMPARE(p.tabs->currentIndex(), 0);
        QVERIFY(p.animating());
        // Left edge, width and top edge kept; the content area takes the panel height.
        QTRY_VERIFY(!p.animating());
        const QRect after = p.window->frameGeometry();
        QCOMPARE(after.topLeft(), before.topLeft());
        QCOMPARE(after.width(), before.width());
        QCOMPARE(p.contentHeight(), 150);

        // Again: the window already fits and does not move.
        p.window->setWindowTitle(QStringLiteral("Elsewhere"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Software Update"));
        QVERIFY(p.item()->isChecked());
        QVERIFY(!p.animating());
        QCOMPARE(p.window->frameGeometry(), after);
    }

    void setPanelTab_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("switches");
        QTest::newRow("-1 does nothing") << -1 << false;
        QTest::newRow("the item count does nothing") << 3 << false;
        QTest::newRow("0 shows the first panel") << 0 << true;
    }
    void setPanelTab() {
        QFETCH(int, panel);
        QFETCH(bool, switches);
        PrefWindow p;
        QVERIFY(p.launch.loaded);
        p.showOffPanel();
        const QRect before = p.window->frameGeometry();

        p.prefs->SetPanelTab(panel);
        if (!switches) {
            QVERIFY(!p.animating());
            QCOMPARE(p.window->windowTitle(), QStringLiteral("Elsewhere"));
            QCOMPARE(p.window->frameGeometry(), before);
            // Nor after the window was just brought to the front.
            p.launch.delegate->openPreferencesAtTab(panel);
            QVERIFY(!p.animating());
            QCOMPARE(p.window->windowTitle(), QStringLiteral("Elsewhere"));
            QCOMPARE(p.window->frameGeometry(), before);
            return;
        }
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(p.toolbar()->selectedItemIdentifier(), QStringLiteral("0"));
        QCOMPARE(p.tabs->currentIndex(), 0);
        QVERIFY(p.animating());
        QTRY_COMPARE(p.contentHeight(), 150);
        QTRY_VERIFY(!p.animating());
        QCOMPARE(p.window->frameGeometry().topLeft(), before.topLeft());
        QCOMPARE(p.window->frameGeometry().width(), before.width());
    }

    // The Schedule item shows its page, sized to hold every control, and back again.
    void schedulePanel() {
        PrefWindow p;
        QVERIFY(p.launch.loaded);
        p.showOffPanel();
        auto* button = qobject_cast<QToolButton*>(p.toolbar()->widgetForAction(p.item(1)));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Schedule"));
        QCOMPARE(p.toolbar()->selectedItemIdentifier(), QStringLiteral("1"));
        QWidget* page = p.tabs->currentWidget();
        QCOMPARE(page->objectName(), QStringLiteral("schedulePanel"));
        QTRY_VERIFY(!p.animating());
        QCOMPARE(p.contentHeight(), scheduleHeight);
        QVERIFY2(page->layout()->minimumSize().height() <= page->height(),
                 qPrintable(QString::number(page->layout()->minimumSize().height())));
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (control->isVisibleTo(page) && control->parentWidget() == page) {
                QVERIFY2(page->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
            }
        }

        p.launch.delegate->openPreferencesAtTab(0);
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Software Update"));
        QTRY_COMPARE(p.contentHeight(), 150);
    }

    void openingActionsAtTagZero() {
        PrefWindow p;
        QVERIFY(p.launch.loaded);
        // Shown off the panel, then closed: opening centres it and shows the first panel.
        p.showOffPanel(420);
        p.window->close();
        QVERIFY(!p.window->isVisible());

        QAction control;
        control.setProperty(MenuItem::tagProperty, 0);
        p.launch.delegate->openPreferencesAtSenderTagTab(&control);
        QVERIFY(p.window->isVisible());
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(p.toolbar()->selectedItemIdentifier(), QStringLiteral("0"));
        QTRY_COMPARE(p.contentHeight(), 150);
        QTRY_VERIFY(!p.animating());
        // Centred before the resize, which then kept its top edge.
        const QRect available = p.window->screen()->availableGeometry();
        const QPoint offset(p.window->frameGeometry().center().x() - available.center().x(),
                            p.window->frameGeometry().top() - (available.center().y() - 420 / 2));
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

        p.window->setWindowTitle(QStringLiteral("Elsewhere"));
        p.launch.delegate->openPreferencesAtTab(0);
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Software Update"));

        // A control whose tag names no panel only shows the window.
        p.window->setWindowTitle(QStringLiteral("Elsewhere"));
        control.setProperty(MenuItem::tagProperty, 3);
        p.launch.delegate->openPreferencesAtSenderTagTab(&control);
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Elsewhere"));
    }

    void windowWithoutToolbar() {
        MVAppDelegateBase base;
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Plain"));
        window.resize(300, 200);
        base.setPrefWindow(&window);
        base.openPreferencesAtTab(0);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Plain"));
        QCOMPARE(window.size(), QSize(300, 200));

        // A tool bar whose delegate is not the preferences one: shown, nothing selected.
        OtherDelegate other;
        auto* toolbar = new SelectableToolbar(QStringLiteral("other"));
        toolbar->setDelegate(&other);
        SelectableToolbar::setWindowToolbar(&window, toolbar);
        window.hide();
        base.openPreferencesAtTab(0);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Plain"));

        // A preferences delegate with no window: setup and switching do nothing visible.
        MyPrefToolbarDelegate prefs;
        prefs.awakeFromNib();
        QCOMPARE(MVPrefToolbarDelegate::ToolbarHeightForWindow(prefs.myWindow()), 0);
        QVERIFY(prefs.toolbar());
        prefs.SetPanelTab(0);
        prefs.PanelAction(nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Plain"));
    }

    // The window used with the keyboard alone: it opens with the chosen panel's item focused,
    // Tab goes along the tool bar and then down the panel, the arrows move along the bar and
    // Ctrl+Page Down / Page Up change the panel, Return chooses an item, Escape closes.
    void keyboardAlone() {
        UserDefaults::standard().setInteger(2, ScheduleKeys::mode);
        PrefWindow p;
        QVERIFY(p.launch.loaded);
        p.launch.delegate->openPreferencesAtTab(0);
        QVERIFY(QTest::qWaitForWindowActive(p.window));
        QCOMPARE(focusName(p.window), QStringLiteral("item Software Update"));

        QCOMPARE(focusWalk(p.window, Qt::Key_Tab, 5),
                 (QStringList{"item Schedule", "item Shortcut", "notifyUpdateCheckBox",
                              "checkNowButton", "item Software Update"}));
        QCOMPARE(focusWalk(p.window, Qt::Key_Backtab, 1), QStringList{"checkNowButton"});

        // The arrows only move the focus; Return chooses.
        p.toolbar()->widgetForAction(p.item(0))->setFocus();
        QCOMPARE(focusWalk(p.window, Qt::Key_Right, 3),
                 (QStringList{"item Schedule", "item Shortcut", "item Shortcut"}));
        QCOMPARE(focusWalk(p.window, Qt::Key_Left, 1), QStringList{"item Schedule"});
        QCOMPARE(p.toolbar()->selectedItemIdentifier(), QStringLiteral("0"));
        QCOMPARE(focusWalk(p.window, Qt::Key_Return, 1), QStringList{"item Schedule"});
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Schedule"));
        QCOMPARE(p.tabs->currentIndex(), 1);

        // The Schedule panel, top to bottom and left to right, the sun's controls enabled.
        // Tab enters the group of location choices at the chosen one; the arrows choose
        // within it, and what the choice enables comes next.
        QCOMPARE(
            focusWalk(p.window, Qt::Key_Tab, 7),
            (QStringList{"item Shortcut", "modeComboBox", "darkOffsetSpinBox", "lightOffsetSpinBox",
                         "zoneRadioButton", "item Software Update", "item Schedule"}));
        p.window->findChild<QWidget*>(QStringLiteral("zoneRadioButton"))->setFocus();
        QCOMPARE(focusWalk(p.window, Qt::Key_Down, 2),
                 (QStringList{"placeRadioButton", "coordinatesRadioButton"}));
        QVERIFY(p.window->findChild<QRadioButton*>(QStringLiteral("coordinatesRadioButton"))
                    ->isChecked());
        QCOMPARE(focusWalk(p.window, Qt::Key_Tab, 3),
                 (QStringList{"latitudeSpinBox", "longitudeSpinBox", "item Software Update"}));

        // From inside a panel, Ctrl+Page Down goes to the next, round to the first, and Page
        // Up back.
        p.window->findChild<QWidget*>(QStringLiteral("modeComboBox"))->setFocus();
        QCOMPARE(focusWalk(p.window, Qt::Key_PageDown, 2, Qt::ControlModifier),
                 (QStringList{"item Shortcut", "item Software Update"}));
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Software Update"));
        QCOMPARE(focusWalk(p.window, Qt::Key_PageUp, 2, Qt::ControlModifier),
                 (QStringList{"item Shortcut", "item Schedule"}));
        QCOMPARE(p.tabs->currentIndex(), 1);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!p.window->isVisible());
        // Opened again, the chosen panel's item has the focus.
        p.launch.delegate->openPreferencesAtTab(1);
        QVERIFY(QTest::qWaitForWindowActive(p.window));
        QCOMPARE(focusName(p.window), QStringLiteral("item Schedule"));
    }

    void toolbarReplacesAnyOther() {
        QMainWindow window;
        auto* tabs = new QTabWidget;
        tabs->addTab(new QWidget, QStringLiteral("Software Update"));
        window.setCentralWidget(tabs);
        auto* old = window.addToolBar(QStringLiteral("old"));
        QPointer<QToolBar> oldGuard(old);
        MyPrefToolbarDelegate prefs;
        prefs.setMyWindow(&window);
        prefs.setMyTabView(tabs);
        prefs.awakeFromNib();
        QVERIFY(!oldGuard);
        QCOMPARE(window.findChildren<QToolBar*>(), QList<QToolBar*>{prefs.toolbar()});
        QCOMPARE(window.windowTitle(), QStringLiteral("Software Update"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(tabs->height(), 150);
    }
};

LUMENSWAP_TEST_MAIN(TestPrefWindow)
#include "tst_prefwindow.moc"
