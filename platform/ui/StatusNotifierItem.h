#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QIcon>
#include <QPoint>
#include <QString>

#include <memory>

class DBusMenuExporter;
class QDBusPendingCallWatcher;
class QMenu;

// A tray item of our own on the session bus, as org.kde.StatusNotifierItem: what the toolkit's
// tray icon cannot say (a title, a tool tip with a title and a line of text, the icon by theme
// name with the folder that holds it, ItemIsMenu so that hosts open the menu on a left click)
// beside the icon's pixels, with the menu as com.canonical.dbusmenu (DBusMenuExporter).
// Registered with org.kde.StatusNotifierWatcher, and again each time a watcher appears.
class StatusNotifierItem : public QDBusVirtualObject {
    Q_OBJECT
public:
    static constexpr char itemPath[] = "/StatusNotifierItem";
    static constexpr char menuPath[] = "/MenuBar";

    // An icon by name, found in the host's icon theme or in themePath, and its pixels for
    // hosts that find neither.
    struct Icon {
        QString name;
        QString themePath;
        QIcon pixels;
    };

    explicit StatusNotifierItem(QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Claims org.kde.StatusNotifierItem-<pid>-<n>, exports the item and its menu, and
    // registers with the watcher when there is one. False when the bus cannot be used.
    bool publish(QDBusConnection bus);
    QString serviceName() const { return m_service; }

    // The Id hosts keep their settings under, and the Title they show.
    void setId(const QString& id);
    void setTitle(const QString& title);
    void setToolTip(const QString& title, const QString& text);
    void setIcon(const Icon& icon);
    void setMenu(QMenu* menu);

    QString title() const { return m_title; }
    QString toolTipTitle() const { return m_toolTipTitle; }
    QString toolTipText() const { return m_toolTipText; }
    Icon icon() const { return m_icon; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

Q_SIGNALS:
    // A host asked for the menu at a point on the screen (Activate or ContextMenu): hosts that
    // show exported menus do that themselves, so only the others ask.
    void menuRequested(QPoint at);
    // The watcher took the registration (again).
    void registeredWithWatcher();

private:
    void registerWithWatcher();
    void announce(const char* signal, const QVariantList& arguments = {});
    QVariant property(const QString& name) const;
    QVariantMap properties() const;

    QDBusConnection m_bus{QString()};
    QString m_service;
    std::unique_ptr<DBusMenuExporter> m_menu;
    QString m_id;
    QString m_title;
    QString m_toolTipTitle;
    QString m_toolTipText;
    Icon m_icon;
};
