#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QToolBar>

class QAction;
class QActionGroup;
class QMainWindow;

// What a SelectableToolbar asks its delegate: which items it shows, may show and lets the
// user select, and a new item for an identifier.
class ToolbarDelegate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QStringList toolbarDefaultItemIdentifiers(QToolBar* toolbar) = 0;
    virtual QStringList toolbarAllowedItemIdentifiers(QToolBar* toolbar) = 0;
    virtual QStringList toolbarSelectableItemIdentifiers(QToolBar* toolbar) = 0;
    // A new item for the identifier (made with SelectableToolbar::newItem), or nullptr.
    virtual QAction* toolbar(QToolBar* toolbar, const QString& itemIdentifier,
                             bool willBeInsertedIntoToolbar) = 0;
};

// A window's tool bar whose items come from a delegate, each known by an identifier.
// Selectable items are exclusive: the chosen one stays marked, as a tab would, and the
// keyboard reaches them as it reaches tabs: Tab stops at each item, the arrow keys move
// along the bar, Space or Return chooses, Ctrl+Page Down and Ctrl+Page Up choose the next
// and the previous item from anywhere in the window, and the chosen item has the focus
// when the window shows.
class SelectableToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit SelectableToolbar(const QString& identifier);
    ~SelectableToolbar() override;

    QString identifier() const { return m_identifier; }
    ToolbarDelegate* delegate() const { return m_delegate; }
    void setDelegate(ToolbarDelegate* delegate) { m_delegate = delegate; }
    // Customisation here is moving the bar about or off the window.
    bool allowsUserCustomization() const { return m_allowsUserCustomization; }
    void setAllowsUserCustomization(bool allows);

    // The items in order, as the delegate made them when the bar went on its window.
    QList<QAction*> items() const;
    QString selectedItemIdentifier() const;
    // Marks the selectable item with that identifier; other identifiers change nothing.
    void setSelectedItemIdentifier(const QString& itemIdentifier);

    // An item carrying the identifier, for the delegate to fill in.
    static QAction* newItem(const QString& itemIdentifier);
    static QString itemIdentifier(const QAction* item);

    // Puts the bar on the window in place of any other and builds its items.
    static void setWindowToolbar(QMainWindow* window, SelectableToolbar* toolbar);
    // The bar on the window, or nullptr.
    static SelectableToolbar* windowToolbar(const QWidget* window);
    // Whether the window offers to hide its tool bar (the bar's context menu and toggle).
    static void setShowsToolbarButton(QMainWindow* window, bool shows);
    static bool showsToolbarButton(const QMainWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadItems();
    // The selectable item `step` places after the chosen one (before it when negative),
    // going round at the ends, is chosen as a click would choose it.
    void chooseNeighbour(int step);
    QWidget* buttonOf(QAction* item) const;

    QString m_identifier;
    QPointer<ToolbarDelegate> m_delegate;
    QActionGroup* m_selection;
    bool m_allowsUserCustomization = true;
};
