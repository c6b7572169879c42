/*
 * Checks what a StatusItem keeps and how MenuItem attaches a target, a tag, a selector and a check
 * state to a plain QAction. Validation ties these together: after installValidation, each
 * aboutToShow of the menu asks the targets that are validators, and their answers set the enabled
 * state. Items whose target is absent, deleted or no validator keep the state they had. The tests
 * set targets first, install validation next, and then show the menu or invoke its signal
 * directly.
 */
#include <QApplication>
#include <QtTest>

#include "platform/ui/MenuItem.h"
#include "platform/ui/MenuItemValidator.h"
#include "platform/ui/StatusBar.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QHash>
#include <QMenu>

#include <memory>

namespace {

// Answers from a table and remembers which items it was asked about, in order.
class Validator : public QObject, public MenuItemValidator {
public:
    bool validateMenuItem(QAction* item) override {
        asked.append(item);
        // An item missing from the table is refused, so a test has to list each item it wants
        // enabled.
        return answers.value(item, false);
    }

    QHash<QAction*, bool> answers;
    QList<QAction*> asked;
};

QIcon solidIcon() {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

}  // namespace

class TestStatusItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Offscreen there is no tray; the item still keeps what it was given.
    void statusItemKeepsMenuAndImage() {
        std::unique_ptr<StatusItem> item =
            StatusBar::system().statusItemWithLength(StatusBar::VariableLength);
        QVERIFY(item);
        QCOMPARE(item->length(), -1.0);
        QVERIFY(item->menu() == nullptr);
        QVERIFY(item->image().isNull());

        auto menu = std::make_unique<QMenu>();
        const QIcon image = solidIcon();
        item->setMenu(menu.get());
        item->setImage(image);
        QCOMPARE(item->menu(), menu.get());
        // QIcon has no equality operator. Copies share a cacheKey, so equal keys show that the
        // same icon came back.
        QCOMPARE(item->image().cacheKey(), image.cacheKey());

        // The item does not own the menu and does not keep a dangling pointer to it.
        menu.reset();
        QVERIFY(item->menu() == nullptr);
    }

    void validationSetsEnabledFromTheTarget() {
        Validator validator;
        // A QObject without the validator interface: it can be a target but has no say in the
        // enabled state.
        QObject plainTarget;
        QMenu menu;
        QAction* allowed = menu.addAction(QStringLiteral("Allowed"));
        QAction* refused = menu.addAction(QStringLiteral("Refused"));
        QAction* otherTarget = menu.addAction(QStringLiteral("Other target"));
        QAction* noTarget = menu.addAction(QStringLiteral("No target"));
        menu.addSeparator();
        QAction* disabledNoTarget = menu.addAction(QStringLiteral("Disabled, no target"));
        MenuItem::setTarget(allowed, &validator);
        MenuItem::setTarget(refused, &validator);
        MenuItem::setTarget(otherTarget, &plainTarget);
        // The allowed item starts disabled and the refused one enabled, so both have to change.
        // The other two start disabled, which would reveal validation enabling items it should
        // leave alone.
        allowed->setEnabled(false);
        otherTarget->setEnabled(false);
        disabledNoTarget->setEnabled(false);
        validator.answers = {{allowed, true}, {refused, false}};
        MenuItem::installValidation(&menu);

        // Installing asks nothing; the first questions come with the showing.
        QVERIFY(validator.asked.isEmpty());
        // popup emits aboutToShow before it returns, so the menu can be hidden at once.
        menu.popup(QPoint(0, 0));
        menu.hide();

        // Menu order, each item once; the separator and the items without a validating target are
        // not asked about.
        QCOMPARE(validator.asked, (QList<QAction*>{allowed, refused}));
        QVERIFY(allowed->isEnabled());
        QVERIFY(!refused->isEnabled());
        QVERIFY(!otherTarget->isEnabled());
        QVERIFY(noTarget->isEnabled());
        QVERIFY(!disabledNoTarget->isEnabled());

        // Asked again on every showing, so changed answers take effect.
        validator.asked.clear();
        validator.answers = {{allowed, false}, {refused, true}};
        // Emits the signal by name, which runs the validation without putting the menu on screen.
        QMetaObject::invokeMethod(&menu, "aboutToShow");
        QCOMPARE(validator.asked, (QList<QAction*>{allowed, refused}));
        QVERIFY(!allowed->isEnabled());
        QVERIFY(refused->isEnabled());
    }

    // The validator may set an item's check state while it is asked.
    void validatorSetsCheckState() {
        struct Checker : QObject, MenuItemValidator {
            bool validateMenuItem(QAction* item) override {
                // Tag 1 turns the item on and any other tag turns it off, so the first item ends
                // up On and the second, with tag 2, Off.
                MenuItem::setState(item, MenuItem::tag(item) == 1 ? MenuItem::On : MenuItem::Off);
                return true;
            }
        } checker;
        QMenu menu;
        QAction* one = menu.addAction(QStringLiteral("One"));
        QAction* two = menu.addAction(QStringLiteral("Two"));
        one->setProperty(MenuItem::tagProperty, 1);
        two->setProperty(MenuItem::tagProperty, 2);
        MenuItem::setTarget(one, &checker);
        MenuItem::setTarget(two, &checker);
        MenuItem::installValidation(&menu);

        QMetaObject::invokeMethod(&menu, "aboutToShow");
        QCOMPARE(MenuItem::state(one), MenuItem::On);
        QCOMPARE(MenuItem::state(two), MenuItem::Off);
    }

    // The item does not keep its target alive, and a deleted target reads as null. The item is
    // then treated as having none: it starts disabled and must stay so.
    void deletedTargetLeavesTheItemAlone() {
        auto validator = std::make_unique<Validator>();
        QMenu menu;
        QAction* item = menu.addAction(QStringLiteral("Item"));
        item->setEnabled(false);
        MenuItem::setTarget(item, validator.get());
        MenuItem::installValidation(&menu);

        validator.reset();
        QVERIFY(MenuItem::target(item) == nullptr);
        QMetaObject::invokeMethod(&menu, "aboutToShow");
        QVERIFY(!item->isEnabled());
    }

    void stateMakesTheItemCheckable() {
        QAction item;
        QCOMPARE(MenuItem::state(&item), MenuItem::Off);

        MenuItem::setState(&item, MenuItem::On);
        QVERIFY(item.isCheckable());
        QVERIFY(item.isChecked());
        QCOMPARE(MenuItem::state(&item), MenuItem::On);

        // Off clears the check mark but leaves the item checkable, so being checkable does not
        // mean being on.
        MenuItem::setState(&item, MenuItem::Off);
        QVERIFY(item.isCheckable());
        QVERIFY(!item.isChecked());
        QCOMPARE(MenuItem::state(&item), MenuItem::Off);
    }

    void selectorTagAndTargetAreReadFromTheItem() {
        QAction item;
        QCOMPARE(MenuItem::action(&item), QString());
        QCOMPARE(MenuItem::tag(&item), 0);
        QVERIFY(MenuItem::target(&item) == nullptr);

        QObject target;
        // The selector and the tag are dynamic properties of the action. The names are spelled out
        // here, so a change of the names that MenuItem reads would make this fail.
        item.setProperty("selector", QStringLiteral("switchMode:"));
        item.setProperty("tag", 7);
        MenuItem::setTarget(&item, &target);
        QCOMPARE(MenuItem::action(&item), QStringLiteral("switchMode:"));
        QCOMPARE(MenuItem::tag(&item), 7);
        QCOMPARE(MenuItem::target(&item), &target);

        // A null action reads like an item with nothing set: empty selector, tag 0 and no target.
        QCOMPARE(MenuItem::action(nullptr), QString());
        QCOMPARE(MenuItem::tag(nullptr), 0);
        QVERIFY(MenuItem::target(nullptr) == nullptr);
    }
};

LUMENSWAP_TEST_MAIN(TestStatusItem)
#include "tst_statusitem.moc"
