#include "platform/ui/TrayIcon.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace TrayIcon {

bool statusNotifierHostPresent() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierWatcher")
         << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QDBusVariant> reply = bus.call(call, QDBus::Block, 2000);
    return reply.isValid() && reply.value().variant().toBool();
}

QIcon forTray(const QIcon& image, const QString& symbolicName, bool statusNotifierHost) {
    if (statusNotifierHost && !symbolicName.isEmpty() && QIcon::hasThemeIcon(symbolicName)) {
        return QIcon::fromTheme(symbolicName);
    }
    return image;
}

}  // namespace TrayIcon
