#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <memory>

class QSystemTrayIcon;
class TrayAvailability;

// One item in the desktop's tray (StatusNotifierItem where the desktop has a watcher with a
// host, XEmbed on X11 otherwise). Its menu opens on a left or a right click. Without a tray
// (for instance offscreen) the item still keeps its menu and image, and it appears when a
// tray does. A StatusNotifierItem host is given the installed "<identifier>-symbolic" icon
// in place of the image, when there is one; image() stays what was set.
class StatusItem : public QObject {
    Q_OBJECT
public:
    ~StatusItem() override;

    void setMenu(QMenu* menu);
    QMenu* menu() const { return m_menu; }
    void setImage(const QIcon& image);
    QIcon image() const { return m_image; }
    double length() const { return m_length; }
    // Whether the desktop shows the item now: there is a tray and the item has an image.
    bool isShownByDesktop() const;
    // Whether the desktop has a tray at all, image or not.
    bool hasTray() const;

Q_SIGNALS:
    void shownByDesktopChanged(bool shown);

private:
    friend class StatusBar;
    explicit StatusItem(double length);
    void popUpMenu();
    void followTray();

    double m_length;
    QPointer<QMenu> m_menu;
    QIcon m_image;
    std::unique_ptr<TrayAvailability> m_tray;
    // Made once a tray is there: Qt chooses between its tray kinds when the first icon is
    // made, and never again.
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    bool m_shown = false;
};

class StatusBar {
public:
    static constexpr double VariableLength = -1;

    static StatusBar& system();
    std::unique_ptr<StatusItem> statusItemWithLength(double length);
};
