#include "prefs/MyPrefToolbarDelegate.h"

#include "platform/core/Bundle.h"
#include "platform/core/ClassRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <iterator>

LUMENSWAP_OBJECT_CLASS(MyPrefToolbarDelegate)

namespace {

// The panels in tool bar order; an item's tag is its panel's place here, which is also its
// page in the tab view. Each height fits its page's content.
struct Panel {
    const char* identifier;
    const char* label;
    const char* image;
    int height;
};
constexpr Panel panels[] = {
    {"0", QT_TRANSLATE_NOOP("MyPrefToolbarDelegate", "Software Update"), "swUpdate", 150},
    {"1", QT_TRANSLATE_NOOP("MyPrefToolbarDelegate", "Schedule"), "schedule", 350},
    {"2", QT_TRANSLATE_NOOP("MyPrefToolbarDelegate", "Shortcut"), "shortcut", 230},
};

constexpr char paletteLabelProperty[] = "paletteLabel";

}  // namespace

MyPrefToolbarDelegate::MyPrefToolbarDelegate() = default;

MyPrefToolbarDelegate::~MyPrefToolbarDelegate() = default;

QVariantList MyPrefToolbarDelegate::heightArray() {
    QVariantList heights;
    for (const Panel& panel : panels) {
        heights.append(panel.height);
    }
    return heights;
}

QStringList MyPrefToolbarDelegate::returnAllkeys() {
    QStringList identifiers;
    for (const Panel& panel : panels) {
        identifiers.append(QString::fromLatin1(panel.identifier));
    }
    return identifiers;
}

QAction* MyPrefToolbarDelegate::toolbar(QToolBar*, const QString& itemIdentifier, bool) {
    const auto found = std::find_if(std::begin(panels), std::end(panels), [&](const Panel& panel) {
        return itemIdentifier == QLatin1String(panel.identifier);
    });
    if (found == std::end(panels)) {
        return nullptr;
    }
    QAction* item = SelectableToolbar::newItem(itemIdentifier);
    const QString label = QCoreApplication::translate("MyPrefToolbarDelegate", found->label);
    item->setText(label);
    item->setProperty(paletteLabelProperty, label);
    item->setToolTip(label);
    item->setIcon(Bundle::imageNamed(QString::fromLatin1(found->image)));
    item->setProperty(MenuItem::tagProperty, int(std::distance(std::begin(panels), found)));
    item->setProperty(MenuItem::selectorProperty, QStringLiteral("PanelAction:"));
    MenuItem::setTarget(item, this);
    connect(item, &QAction::triggered, this, [this, item] { PanelAction(item); });
    return item;
}
