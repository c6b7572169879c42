#pragma once

#include "prefs/SelectableToolbar.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTabWidget>
#include <QVariant>

// The preferences window's tool bar delegate: one selectable item per panel, each panel a
// page of the tab view chosen by index, the window titled after the item and resized so
// that its content area takes the panel's height. Subclasses supply the items, their
// identifiers and the panel heights.
class MVPrefToolbarDelegate : public ToolbarDelegate {
    Q_OBJECT
    Q_PROPERTY(QTabWidget* myTabView READ myTabView WRITE setMyTabView)
    Q_PROPERTY(QMainWindow* myWindow READ myWindow WRITE setMyWindow)
public:
    MVPrefToolbarDelegate();
    ~MVPrefToolbarDelegate() override;

    // The window's height outside its content area (title bar and tool bar), 0 without one.
    static int ToolbarHeightForWindow(QWidget* window);

    // Hooks. The panel heights, one per panel; asked once, during setup.
    virtual QVariantList heightArray();
    // The item identifiers in panel order.
    virtual QStringList returnAllkeys();
    QAction* toolbar(QToolBar* toolbar, const QString& itemIdentifier,
                     bool willBeInsertedIntoToolbar) override;

    void AttachToWindow();

    QStringList toolbarDefaultItemIdentifiers(QToolBar* toolbar) override;
    QStringList toolbarAllowedItemIdentifiers(QToolBar* toolbar) override;
    QStringList toolbarSelectableItemIdentifiers(QToolBar* toolbar) override;

    QTabWidget* myTabView() const { return m_myTabView; }
    void setMyTabView(QTabWidget* tabView) { m_myTabView = tabView; }
    SelectableToolbar* toolbar() const { return m_toolbar; }
    void setToolbar(SelectableToolbar* toolbar) { m_toolbar = toolbar; }
    QMainWindow* myWindow() const { return m_myWindow; }
    void setMyWindow(QMainWindow* window) { m_myWindow = window; }
    QVariantList myHeightArray() const { return m_myHeightArray; }
    void setMyHeightArray(const QVariantList& heights) { m_myHeightArray = heights; }

public Q_SLOTS:
    void awakeFromNib();
    void toolbaritemclicked(QObject* sender);
    // Shows the sender's panel, or the first panel without a sender.
    void PanelAction(QObject* sender);
    // Shows the panel with that number; a number without an item changes nothing.
    void SetPanelTab(int panel);

private:
    void resizeToPanel(int panel);

    QPointer<QTabWidget> m_myTabView;
    // Once on the window the bar belongs to it; until then (or without a window) to this.
    QPointer<SelectableToolbar> m_toolbar;
    QPointer<QMainWindow> m_myWindow;
    QVariantList m_myHeightArray;
};
