#include "prefs/MyPrefToolbarDelegate.h"

#include "platform/core/Bundle.h"
#include "platform/core/ClassRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QAction>

LUMENSWAP_OBJECT_CLASS(MyPrefToolbarDelegate)

namespace {
const QString softwareUpdateIdentifier = QStringLiteral("0");
constexpr int softwareUpdateHeight = 150;
constexpr char paletteLabelProperty[] = "paletteLabel";
}  // namespace

MyPrefToolbarDelegate::MyPrefToolbarDelegate() = default;

MyPrefToolbarDelegate::~MyPrefToolbarDelegate() = default;

QVariantList MyPrefToolbarDelegate::heightArray() {
    return {QVariant(softwareUpdateHeight)};
}

QStringList MyPrefToolbarDelegate::returnAllkeys() {
    return {softwareUpdateIdentifier};
}

QAction* MyPrefToolbarDelegate::toolbar(QToolBar*, const QString& itemIdentifier, bool) {
    if (itemIdentifier != softwareUpdateIdentifier) {
        return nullptr;
    }
    QAction* item = SelectableToolbar::newItem(itemIdentifier);
    const QString label = QStringLiteral("Software Update");
    item->setText(label);
    item->setProperty(paletteLabelProperty, label);
    item->setToolTip(label);
    item->setIcon(Bundle::imageNamed(QStringLiteral("swUpdate")));
    item->setProperty(MenuItem::tagProperty, 0);
    item->setProperty(MenuItem::selectorProperty, QStringLiteral("PanelAction:"));
    MenuItem::setTarget(item, this);
    connect(item, &QAction::triggered, this, [this, item] { PanelAction(item); });
    return item;
}
