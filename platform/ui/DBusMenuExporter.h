#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class QAction;

// A menu on the session bus as com.canonical.dbusmenu, so that tray hosts show it themselves:
// labels (mnemonics as underscores), enabled and visible, separators, check marks
// (toggle-type "checkmark", or "radio" in an exclusive group, with toggle-state), submenus.
// A host's "clicked" event triggers the item's action once the host has been answered;
// AboutToShow lets the menu validate its items, as its showing would. Once a host has read
// the menu, changes to its items are announced as they happen: ItemsPropertiesUpdated, or
// LayoutUpdated when items come or go. Item ids stay with their action and are never reused.
class DBusMenuExporter : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit DBusMenuExporter(QObject* parent = nullptr);
    ~DBusMenuExporter() override;

    // False when the bus is not connected or the path is taken.
    bool exportOn(QDBusConnection bus, const QString& path);
    void setMenu(QMenu* menu);
    QMenu* menu() const { return m_menu; }

    // An item's properties as they are sent.
    static QVariantMap itemProperties(const QAction* action);
    // A toolkit label in dbusmenu's form: "&Quit" is "_Quit", "a_b" is "a__b", "&&" is "&";
    // a shortcut after a tab is left out.
    static QString label(const QString& text);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Layout;
    int idOf(QAction* action);
    QAction* actionOf(int id) const;
    QList<QAction*> childrenOf(int id) const;
    bool exists(int id) const;
    QVariantMap propertiesOf(int id) const;
    Layout layoutOf(int id, int depth, const QStringList& names);
    void watch(QMenu* menu);
    void remember();
    void announceChanges();
    void reply(const QDBusMessage& call, const QVariantList& arguments);
    void replyError(const QDBusMessage& call, const QString& message);
    void triggerLater(int id);
    void aboutToShow(int id);

    QDBusConnection m_bus{QString()};
    QString m_path;
    QPointer<QMenu> m_menu;
    QHash<QAction*, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextId = 1;
    uint m_revision = 1;
    // What the hosts were last told: each item's properties and each parent's children.
    bool m_read = false;
    QHash<int, QVariantMap> m_toldProperties;
    QHash<int, QList<int>> m_toldChildren;
    QTimer m_changes;
};
