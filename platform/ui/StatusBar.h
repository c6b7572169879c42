#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <memory>

class QSystemTrayIcon;

// One item in the desktop's tray (StatusNotifierItem where the desktop has a watcher,
// XEmbed otherwise). Its menu opens on a left or a right click. Without a tray (for
// instance offscreen) the item still keeps its menu and image. A StatusNotifierItem host
// is given the installed "<identifier>-symbolic" icon in place of the image, when there
// is one; image() stays what was set.
class StatusItem : public QObject {
    Q_OBJECT
public:
    ~StatusItem() override;

    void setMenu(QMenu* menu);
    QMenu* menu() const { return m_menu; }
    void setImage(const QIcon& image);
    QIcon image() const { return m_image; }
    double length() const { return m_length; }
    // Whether the desktop shows the item now.
    bool isShownByDesktop() const;

private:
    friend class StatusBar;
    explicit StatusItem(double length);
    void popUpMenu();

    double m_length;
    QPointer<QMenu> m_menu;
    QIcon m_image;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
};

class StatusBar {
public:
    static constexpr double VariableLength = -1;

    static StatusBar& system();
    std::unique_ptr<StatusItem> statusItemWithLength(double length);
};
