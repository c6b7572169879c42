#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include "platform/ui/TrayIcon.h"

#include <memory>
#include <optional>

class BarBackground;
class QSystemTrayIcon;
class StatusNotifierItem;
class TrayAvailability;

// One item in the desktop's tray: a StatusNotifierItem of our own where the desktop has a
// watcher with a host, the toolkit's XEmbed icon on an X11 tray otherwise. Its menu opens on
// a left or a right click: hosts show the exported menu themselves, an X11 tray's click pops it
// up; on Wayland the toolkit never pops a menu up (it would come as a window of its own). Without
// a tray (for instance offscreen) the item still keeps its menu and image, and it appears when
// a tray does.
// A mask image (QIcon::isMask) is drawn for the panel (TrayIcon): StatusNotifierItem hosts are
// given the bundle's icons/<identifier>-<light|dark>-panel-symbolic glyph by name, which most
// of them recolour, and its pixels; an X11 tray gets the pixels. The panel's colour is read
// where the tray tells it (an X11 tray's icon colours, the bar's colours under sway or i3),
// else it follows desktopDark.
class StatusItem : public QObject {
    Q_OBJECT
public:
    ~StatusItem() override;

    void setMenu(QMenu* menu);
    QMenu* menu() const { return m_menu; }
    void setImage(const QIcon& image);
    QIcon image() const { return m_image; }
    // What hosts show over the item: a title and a line of text.
    void setToolTip(const QString& title, const QString& text);
    // The desktop's appearance as the program last read or set it.
    void setDesktopDark(bool dark);
    double length() const { return m_length; }
    // Whether the desktop shows the item now: there is a tray and the item has an image.
    bool isShownByDesktop() const;
    // Whether the desktop has a tray at all, image or not.
    bool hasTray() const;
    // The item on the bus, once there is a host to show it; nullptr before and on X11 trays.
    StatusNotifierItem* statusNotifierItem() const { return m_item.get(); }

Q_SIGNALS:
    void shownByDesktopChanged(bool shown);
    // A click asked for the menu where neither the host nor the toolkit can show it (a Wayland
    // host that shows no exported menus): the application should come forward instead.
    void menuUnavailable();

private:
    friend class StatusBar;
    explicit StatusItem(double length);
    void popUpMenu(QPoint at);
    void followTray();
    void showIcon();

    double m_length;
    QPointer<QMenu> m_menu;
    QIcon m_image;
    QString m_toolTipTitle;
    QString m_toolTipText;
    std::optional<bool> m_desktopDark;
    std::unique_ptr<TrayAvailability> m_tray;
    // Made once a tray is there, and kept: Qt chooses between its tray kinds when its first
    // icon is made, and never again.
    std::unique_ptr<StatusNotifierItem> m_item;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<BarBackground> m_bar;
    std::optional<TrayIcon::Panel> m_barPanel;
    std::optional<TrayIcon::Panel> m_shownPanel;
    qint64 m_shownImage = 0;
    bool m_shown = false;
};

class StatusBar {
public:
    static constexpr double VariableLength = -1;

    static StatusBar& system();
    std::unique_ptr<StatusItem> statusItemWithLength(double length);
};
