#include "platform/ui/StatusBar.h"

#include "platform/core/Bundle.h"
#include "platform/ui/TrayIcon.h"

#include "platform/ui/TrayAvailability.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

StatusItem::StatusItem(double length)
    : m_length(length), m_tray(std::make_unique<TrayAvailability>()) {
    connect(m_tray.get(), &TrayAvailability::changed, this, &StatusItem::followTray);
    followTray();
}

StatusItem::~StatusItem() = default;

void StatusItem::setMenu(QMenu* menu) {
    m_menu = menu;
    if (m_trayIcon) {
        m_trayIcon->setContextMenu(menu);
    }
}

// The desktop shows an item only with an image, so the item appears with its first one.
// A StatusNotifierItem host gets the installed symbolic icon instead, when there is one.
void StatusItem::setImage(const QIcon& image) {
    m_image = image;
    followTray();
}

bool StatusItem::hasTray() const {
    return m_tray->tray() != TrayAvailability::Tray::None;
}

bool StatusItem::isShownByDesktop() const {
    return m_shown;
}

void StatusItem::followTray() {
    if (hasTray() && !m_trayIcon) {
        m_trayIcon = std::make_unique<QSystemTrayIcon>();
        m_trayIcon->setContextMenu(m_menu);
        connect(
            m_trayIcon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The context menu covers the right click; a left click (an SNI host's
                // Activate) opens the same menu, the way a status item does.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    popUpMenu();
                }
            });
    }
    if (m_trayIcon) {
        m_trayIcon->setIcon(TrayIcon::forTray(
            m_image, Bundle::main().bundleIdentifier() + QStringLiteral("-symbolic"),
            !m_image.isNull() && m_tray->tray() == TrayAvailability::Tray::StatusNotifier));
        m_trayIcon->setVisible(!m_image.isNull());
    }
    const bool shown = hasTray() && m_trayIcon && !m_image.isNull();
    if (shown != m_shown) {
        m_shown = shown;
        Q_EMIT shownByDesktopChanged(shown);
    }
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
