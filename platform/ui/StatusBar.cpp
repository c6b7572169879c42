#include "platform/ui/StatusBar.h"

#include "platform/core/Bundle.h"
#include "platform/ui/TrayIcon.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QMenu>
#include <QSystemTrayIcon>

StatusItem::StatusItem(double length)
    : m_length(length), m_trayIcon(std::make_unique<QSystemTrayIcon>()) {
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The context menu covers the right click; a left click opens the same
                // menu, the way a status item does.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    popUpMenu();
                }
            });
}

StatusItem::~StatusItem() = default;

void StatusItem::setMenu(QMenu* menu) {
    m_menu = menu;
    m_trayIcon->setContextMenu(menu);
}

// The desktop shows an item only with an image, so the item appears with its first one.
// A StatusNotifierItem host gets the installed symbolic icon instead, when there is one.
void StatusItem::setImage(const QIcon& image) {
    m_image = image;
    m_trayIcon->setIcon(
        TrayIcon::forTray(image, Bundle::main().bundleIdentifier() + QStringLiteral("-symbolic"),
                          !image.isNull() && TrayIcon::statusNotifierHostPresent()));
    if (!image.isNull()) {
        m_trayIcon->show();
    }
}

bool StatusItem::isShownByDesktop() const {
    return QSystemTrayIcon::isSystemTrayAvailable() && m_trayIcon->isVisible();
}

// Beside the icon when the tray tells where it is: below it on a panel at the top of
// the screen, above it on a panel at the bottom. Else at the pointer.
void StatusItem::popUpMenu() {
    if (!m_menu || m_menu->isVisible()) {
        return;
    }
    const QRect icon = m_trayIcon->geometry();
    QScreen* screen = icon.isValid() ? QGuiApplication::screenAt(icon.center()) : nullptr;
    if (!screen) {
        m_menu->popup(QCursor::pos());
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = m_menu->sizeHint();
    QPoint at(icon.left(), icon.bottom() + 1);
    if (icon.center().y() > area.center().y()) {
        at.setY(icon.top() - size.height());
    }
    at.setX(qBound(area.left(), at.x(), area.right() + 1 - size.width()));
    m_menu->popup(at);
}

StatusBar& StatusBar::system() {
    static StatusBar bar;
    return bar;
}

std::unique_ptr<StatusItem> StatusBar::statusItemWithLength(double length) {
    return std::unique_ptr<StatusItem>(new StatusItem(length));
}
