#include "prefs/MVPrefToolbarDelegate.h"

#include "platform/core/ValueReading.h"
#include "platform/ui/MenuItem.h"
#include "prefs/WindowFrame.h"

#include <QAction>
#include <QTabBar>

namespace {
const QString toolbarIdentifier = QStringLiteral("prefToolBar");
}

MVPrefToolbarDelegate::MVPrefToolbarDelegate() = default;

MVPrefToolbarDelegate::~MVPrefToolbarDelegate() {
    if (m_toolbar && !m_toolbar->parent()) {
        delete m_toolbar.data();
    }
}

int MVPrefToolbarDelegate::ToolbarHeightForWindow(QWidget* window) {
    if (!window) {
        return 0;
    }
    const WindowFrame::Rect frame = WindowFrame::frame(window);
    const WindowFrame::Rect content = WindowFrame::contentRectForFrameRect(window, frame);
    return WindowFrame::truncatedToInt(frame.height - content.height);
}

QVariantList MVPrefToolbarDelegate::heightArray() {
    return {};
}

QStringList MVPrefToolbarDelegate::returnAllkeys() {
    return {};
}

QAction* MVPrefToolbarDelegate::toolbar(QToolBar*, const QString&, bool) {
    return nullptr;
}

void MVPrefToolbarDelegate::awakeFromNib() {
    // Panels are chosen from the tool bar only: the tab view shows no tabs of its own.
    if (m_myTabView) {
        m_myTabView->tabBar()->hide();
        // Nor does it take the focus: it would hand it to its hidden tabs, and Tab would stop
        // there for good.
        m_myTabView->tabBar()->setFocusPolicy(Qt::NoFocus);
        m_myTabView->setFocusPolicy(Qt::NoFocus);
    }
    if (m_toolbar && !m_toolbar->parent()) {
        delete m_toolbar.data();
    }
    m_toolbar = new SelectableToolbar(toolbarIdentifier);
    m_toolbar->setDelegate(this);
    m_toolbar->setAllowsUserCustomization(false);
    // What a screen reader calls the bar: its items stand for the window's panels.
    m_toolbar->setAccessibleName(tr("Panels"));
    m_myHeightArray = heightArray();
    AttachToWindow();
    PanelAction(nullptr);
}

void MVPrefToolbarDelegate::AttachToWindow() {
    if (!m_myWindow) {
        return;
    }
    SelectableToolbar::setWindowToolbar(m_myWindow, m_toolbar);
    SelectableToolbar::setShowsToolbarButton(m_myWindow, false);
}

QStringList MVPrefToolbarDelegate::toolbarDefaultItemIdentifiers(QToolBar*) {
    return returnAllkeys();
}

QStringList MVPrefToolbarDelegate::toolbarAllowedItemIdentifiers(QToolBar*) {
    return returnAllkeys();
}

QStringList MVPrefToolbarDelegate::toolbarSelectableItemIdentifiers(QToolBar*) {
    return returnAllkeys();
}

void MVPrefToolbarDelegate::toolbaritemclicked(QObject*) {}

void MVPrefToolbarDelegate::PanelAction(QObject* sender) {
    int panel = 0;
    if (sender) {
        // The bar has already marked the clicked item.
        panel = MenuItem::tag(sender);
        if (m_myWindow) {
            m_myWindow->setWindowTitle(sender->property("text").toString());
        }
    } else if (m_toolbar && !m_toolbar->items().isEmpty()) {
        QAction* first = m_toolbar->items().constFirst();
        m_toolbar->setSelectedItemIdentifier(SelectableToolbar::itemIdentifier(first));
        if (m_myWindow) {
            m_myWindow->setWindowTitle(first->text());
        }
    }
    resizeToPanel(panel);
}

void MVPrefToolbarDelegate::SetPanelTab(int panel) {
    if (!m_toolbar) {
        return;
    }
    const QList<QAction*> items = m_toolbar->items();
    if (panel < 0 || panel >= items.size()) {
        return;
    }
    QAction* item = items.at(panel);
    m_toolbar->setSelectedItemIdentifier(SelectableToolbar::itemIdentifier(item));
    if (m_myWindow) {
        m_myWindow->setWindowTitle(item->text());
    }
    resizeToPanel(panel);
}

void MVPrefToolbarDelegate::resizeToPanel(int panel) {
    // A panel number without a tab or a height (a broken panel table) leaves that step out.
    if (m_myTabView && panel >= 0 && panel < m_myTabView->count()) {
        // Each panel has a height of its own: the pages not shown leave the window free to
        // take it, smaller than theirs.
        for (int page = 0; page < m_myTabView->count(); ++page) {
            const QSizePolicy::Policy policy =
                page == panel ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            m_myTabView->widget(page)->setSizePolicy(policy, policy);
        }
        m_myTabView->setCurrentIndex(panel);
    }
    if (!m_myWindow || panel < 0 || panel >= m_myHeightArray.size()) {
        return;
    }
    const WindowFrame::Rect frame = WindowFrame::frame(m_myWindow);
    const int nonContentHeight = ToolbarHeightForWindow(m_myWindow);
    const int panelHeight = ValueReading::intValue(m_myHeightArray.at(panel));
    WindowFrame::setFrame(m_myWindow,
                          WindowFrame::resizedForPanel(frame, nonContentHeight, panelHeight), true);
}
