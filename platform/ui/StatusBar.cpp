#include "platform/ui/StatusBar.h"

#include "platform/core/Bundle.h"
#include "platform/ui/BarBackground.h"
#include "platform/ui/StatusNotifierItem.h"
#include "platform/ui/TrayAvailability.h"
#include "platform/ui/TrayIcon.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QFileInfo>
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
    if (m_item) {
        m_item->setMenu(menu);
    }
    if (m_trayIcon) {
        m_trayIcon->setContextMenu(menu);
    }
}

// The desktop shows an item only with an image, so the item appears with its first one.
void StatusItem::setImage(const QIcon& image) {
    m_image = image;
    followTray();
}

void StatusItem::setToolTip(const QString& title, const QString& text) {
    m_toolTipTitle = title;
    m_toolTipText = text;
    if (m_item) {
        m_item->setToolTip(title, text);
    }
    if (m_trayIcon) {
        m_trayIcon->setToolTip(text.isEmpty() ? title : title + u'\n' + text);
    }
}

void StatusItem::setDesktopDark(bool dark) {
    if (m_desktopDark != dark) {
        m_desktopDark = dark;
        showIcon();
    }
}

bool StatusItem::hasTray() const {
    return m_tray->tray() != TrayAvailability::Tray::None;
}

bool StatusItem::isShownByDesktop() const {
    return m_shown;
}

// The kind of item is chosen once, when the first tray is there: ours on the bus where a host
// shows StatusNotifierItems, the toolkit's on an X11 tray.
void StatusItem::followTray() {
    const TrayAvailability::Tray tray = m_tray->tray();
    if (!m_item && !m_trayIcon && !m_image.isNull()) {
        if (tray == TrayAvailability::Tray::StatusNotifier) {
            auto item = std::make_unique<StatusNotifierItem>();
            item->setId(QCoreApplication::applicationName());
            item->setTitle(QGuiApplication::applicationDisplayName());
            item->setToolTip(m_toolTipTitle, m_toolTipText);
            item->setMenu(m_menu);
            connect(item.get(), &StatusNotifierItem::menuRequested, this, &StatusItem::popUpMenu);
            if (item->publish(QDBusConnection::sessionBus())) {
                m_item = std::move(item);
            }
        } else if (tray == TrayAvailability::Tray::XEmbed) {
            m_trayIcon = std::make_unique<QSystemTrayIcon>();
            m_trayIcon->setContextMenu(m_menu);
            setToolTip(m_toolTipTitle, m_toolTipText);
            connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
                    [this](QSystemTrayIcon::ActivationReason reason) {
                        // The context menu covers the right click; a left click opens the
                        // same menu, the way a status item does.
                        if (reason == QSystemTrayIcon::Trigger ||
                            reason == QSystemTrayIcon::DoubleClick) {
                            popUpMenu({});
                        }
                    });
        }
    }
    // Under sway or i3 the bar's own colours say which panel it is.
    if ((m_item || m_trayIcon) && !m_bar) {
        m_bar = std::make_unique<BarBackground>();
        connect(m_bar.get(), &BarBackground::answered, this,
                [this](std::optional<QColor> background) {
                    if (background) {
                        m_barPanel = TrayIcon::panelOfBackground(*background);
                        showIcon();
                    }
                });
        m_bar->ask();
    }
    showIcon();
    const bool shown =
        !m_image.isNull() && ((m_item && tray == TrayAvailability::Tray::StatusNotifier) ||
                              (m_trayIcon && m_tray->state().x11TrayOwner != 0));
    if (shown != m_shown) {
        m_shown = shown;
        Q_EMIT shownByDesktopChanged(shown);
    }
}

// Drawn again only when the image or the panel changed, so hosts are told of a new icon then.
void StatusItem::showIcon() {
    if (!m_item && !m_trayIcon) {
        return;
    }
    std::optional<TrayIcon::Panel> read = m_barPanel;
    if (m_trayIcon && m_tray->state().x11TrayForeground) {
        read = TrayIcon::panelBehindForeground(*m_tray->state().x11TrayForeground);
    }
    const TrayIcon::Panel panel = TrayIcon::panelFor(read, m_desktopDark);
    if (m_shownPanel != panel || m_shownImage != m_image.cacheKey()) {
        m_shownPanel = panel;
        m_shownImage = m_image.cacheKey();
        const QIcon drawn = TrayIcon::forPanel(m_image, panel);
        if (m_item) {
            StatusNotifierItem::Icon icon{{}, {}, drawn};
            const QString folder = Bundle::main().resourcePath() + QStringLiteral("/icons");
            const QString name = TrayIcon::symbolicName(Bundle::main().bundleIdentifier(), panel);
            if (m_image.isMask() &&
                QFileInfo::exists(folder + u'/' + name + QStringLiteral(".svg"))) {
                icon.name = name;
                icon.themePath = folder;
            }
            m_item->setIcon(icon);
        }
        if (m_trayIcon) {
            m_trayIcon->setIcon(drawn);
        }
    }
    if (m_trayIcon) {
        m_trayIcon->setVisible(!m_image.isNull());
    }
}

// Beside the icon when the tray tells where it is: below it on a panel at the top of the
// screen, above it on a panel at the bottom; else at the point the host gave, or the pointer.
// Only on X11: on Wayland a menu of the toolkit's comes as a window of its own.
void StatusItem::popUpMenu(QPoint at) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        Q_EMIT menuUnavailable();
        return;
    }
    if (!m_menu || m_menu->isVisible()) {
        return;
    }
    const QRect icon = m_trayIcon ? m_trayIcon->geometry() : QRect(at, QSize(1, 1));
    QScreen* screen = icon.isValid() && !icon.topLeft().isNull()
                          ? QGuiApplication::screenAt(icon.center())
                          : nullptr;
    if (!screen) {
        m_menu->popup(QCursor::pos());
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = m_menu->sizeHint();
    QPoint place(icon.left(), icon.bottom() + 1);
    if (icon.center().y() > area.center().y()) {
        place.setY(icon.top() - size.height());
    }
    place.setX(qBound(area.left(), place.x(), area.right() + 1 - size.width()));
    m_menu->popup(place);
}

StatusBar& StatusBar::system() {
    static StatusBar bar;
    return bar;
}

std::unique_ptr<StatusItem> StatusBar::statusItemWithLength(double length) {
    return std::unique_ptr<StatusItem>(new StatusItem(length));
}
