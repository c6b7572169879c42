#include "platform/ui/MenuItem.h"

#include "platform/ui/MenuItemValidator.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace MenuItem {

namespace {
constexpr char targetProperty[] = "_lumenswap_target";
}

QString action(const QObject* item) {
    return item ? item->property(selectorProperty).toString() : QString();
}

QObject* target(const QObject* item) {
    return item ? item->property(targetProperty).value<QPointer<QObject>>().data() : nullptr;
}

void setTarget(QObject* item, QObject* target) {
    item->setProperty(targetProperty, QVariant::fromValue(QPointer<QObject>(target)));
}

int tag(const QObject* item) {
    return item ? item->property(tagProperty).toInt() : 0;
}

void setState(QAction* item, State state) {
    item->setCheckable(true);
    item->setChecked(state == On);
}

State state(const QAction* item) {
    return item->isCheckable() && item->isChecked() ? On : Off;
}

void validate(QMenu* menu) {
    if (!menu) {
        return;
    }
    for (QAction* item : menu->actions()) {
        if (auto* validator = dynamic_cast<MenuItemValidator*>(target(item))) {
            item->setEnabled(validator->validateMenuItem(item));
        }
    }
}

void installValidation(QMenu* menu) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { validate(menu); });
}

}  // namespace MenuItem
