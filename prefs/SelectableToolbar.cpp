#include "prefs/SelectableToolbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMainWindow>
#include <QShortcut>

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
    for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1}, {Qt::Key_PageUp, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, step = step] { chooseNeighbour(step); });
    }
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
        // A tool bar's buttons take no focus of their own.
        if (QWidget* button = buttonOf(item)) {
            button->setFocusPolicy(Qt::TabFocus);
            button->installEventFilter(this);
        }
    }
}

QWidget* SelectableToolbar::buttonOf(QAction* item) const {
    return item ? widgetForAction(item) : nullptr;
}

void SelectableToolbar::chooseNeighbour(int step) {
    const QList<QAction*> selectable = m_selection->actions();
    if (selectable.isEmpty()) {
        return;
    }
    const qsizetype at = selectable.indexOf(m_selection->checkedAction());
    const qsizetype count = selectable.size();
    const qsizetype next = at < 0 ? 0 : ((at + step) % count + count) % count;
    QAction* item = selectable.at(next);
    if (item->isEnabled()) {
        item->trigger();
        if (QWidget* button = buttonOf(item); button && window()->isActiveWindow()) {
            button->setFocus(Qt::ShortcutFocusReason);
        }
    }
}

bool SelectableToolbar::eventFilter(QObject* watched, QEvent* event) {
    // The window shows with the chosen item focused, as a tab bar's current tab.
    if (watched == window() && event->type() == QEvent::Show) {
        if (QWidget* button = buttonOf(m_selection->checkedAction())) {
            button->setFocus(Qt::ActiveWindowFocusReason);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            button->click();
            return true;
        }
    }
    const bool horizontal = orientation() == Qt::Horizontal;
    int step = 0;
    if (key->key() == (horizontal ? Qt::Key_Right : Qt::Key_Down)) {
        step = 1;
    } else if (key->key() == (horizontal ? Qt::Key_Left : Qt::Key_Up)) {
        step = -1;
    }
    if (step == 0 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    // The arrows move the focus along the bar; Space or Return then chooses.
    const QList<QAction*> all = items();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (buttonOf(all.at(i)) == watched) {
            const qsizetype next = i + step;
            if (next >= 0 && next < all.size()) {
                if (QWidget* button = buttonOf(all.at(next))) {
                    button->setFocus(Qt::TabFocusReason);
                }
            }
            return true;
        }
    }
    return false;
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
    window->installEventFilter(toolbar);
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
