#include "prefs/SelectableToolbar.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>

namespace {
constexpr char identifierProperty[] = "itemIdentifier";
constexpr int itemIconSize = 32;
}  // namespace

SelectableToolbar::SelectableToolbar(const QString& identifier)
    : m_identifier(identifier), m_selection(new QActionGroup(this)) {
    setObjectName(identifier);
    m_selection->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(itemIconSize, itemIconSize));
}

SelectableToolbar::~SelectableToolbar() = default;

void SelectableToolbar::setAllowsUserCustomization(bool allows) {
    m_allowsUserCustomization = allows;
    setMovable(allows);
    setFloatable(allows);
    setAllowedAreas(allows ? Qt::AllToolBarAreas : Qt::TopToolBarArea);
}

QList<QAction*> SelectableToolbar::items() const {
    QList<QAction*> found;
    for (QAction* action : actions()) {
        if (action->property(identifierProperty).isValid()) {
            found.append(action);
        }
    }
    return found;
}

QString SelectableToolbar::selectedItemIdentifier() const {
    const QAction* checked = m_selection->checkedAction();
    return checked ? itemIdentifier(checked) : QString();
}

void SelectableToolbar::setSelectedItemIdentifier(const QString& itemIdentifier) {
    for (QAction* item : m_selection->actions()) {
        if (SelectableToolbar::itemIdentifier(item) == itemIdentifier) {
            item->setChecked(true);
            return;
        }
    }
}

QAction* SelectableToolbar::newItem(const QString& itemIdentifier) {
    auto* item = new QAction();
    item->setProperty(identifierProperty, itemIdentifier);
    return item;
}

QString SelectableToolbar::itemIdentifier(const QAction* item) {
    return item ? item->property(identifierProperty).toString() : QString();
}

void SelectableToolbar::reloadItems() {
    for (QAction* item : items()) {
        removeAction(item);
        delete item;
    }
    if (!m_delegate) {
        return;
    }
    const QStringList allowed = m_delegate->toolbarAllowedItemIdentifiers(this);
    const QStringList selectable = m_delegate->toolbarSelectableItemIdentifiers(this);
    for (const QString& identifier : m_delegate->toolbarDefaultItemIdentifiers(this)) {
        if (!allowed.contains(identifier)) {
            continue;
        }
        QAction* item = m_delegate->toolbar(this, identifier, true);
        if (!item) {
            continue;
        }
        item->setParent(this);
        item->setProperty(identifierProperty, identifier);
        if (selectable.contains(identifier)) {
            item->setCheckable(true);
            m_selection->addAction(item);
        }
        addAction(item);
    }
}

void SelectableToolbar::setWindowToolbar(QMainWindow* window, SelectableToolbar* toolbar) {
    if (!window) {
        return;
    }
    for (QToolBar* other : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (other != toolbar) {
            window->removeToolBar(other);
            delete other;
        }
    }
    if (!toolbar) {
        return;
    }
    window->addToolBar(Qt::TopToolBarArea, toolbar);
    toolbar->show();
    toolbar->reloadItems();
}

SelectableToolbar* SelectableToolbar::windowToolbar(const QWidget* window) {
    return window ? window->findChild<SelectableToolbar*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void SelectableToolbar::setShowsToolbarButton(QMainWindow* window, bool shows) {
    for (QToolBar* toolbar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        toolbar->toggleViewAction()->setVisible(shows);
        toolbar->toggleViewAction()->setEnabled(shows);
        // The bar's context menu is where the window offers to hide it.
        toolbar->setContextMenuPolicy(shows ? Qt::DefaultContextMenu : Qt::PreventContextMenu);
    }
}

bool SelectableToolbar::showsToolbarButton(const QMainWindow* window) {
    for (const QToolBar* toolbar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (toolbar->toggleViewAction()->isVisible() ||
            toolbar->contextMenuPolicy() != Qt::PreventContextMenu) {
            return true;
        }
    }
    return false;
}
