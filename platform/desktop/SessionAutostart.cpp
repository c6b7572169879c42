#include "platform/desktop/SessionAutostart.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringList>

#include <algorithm>

namespace {

const QString kService = QStringLiteral("org.freedesktop.systemd1");
constexpr int kCallTimeoutMs = 1000;

// The desktops whose session manager starts the entries of the autostart folders.
bool runsEntries(const QString& desktop) {
    static const QStringList desktops =
        QStringLiteral(
            "GNOME GNOME-Classic GNOME-Flashback KDE XFCE X-Cinnamon Cinnamon MATE "
            "LXQt LXDE Budgie Unity Pantheon Deepin DDE Enlightenment Trinity UKUI")
            .split(QLatin1Char(' '));
    return desktops.contains(desktop, Qt::CaseInsensitive);
}

QDBusMessage call(QDBusConnection& bus, QDBusMessage message) {
    // A name nobody owns is never started by a question about it.
    message.setAutoStartService(false);
    return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

}  // namespace

namespace SessionAutostart {

bool desktopRunsEntries(const QString& desktops) {
    const QStringList names = desktops.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(names.cbegin(), names.cend(), runsEntries);
}

Systemd systemdAutostart() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return Systemd::Unreachable;
    }
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << kService;
    const QDBusMessage owned = call(bus, hasOwner);
    if (owned.type() != QDBusMessage::ReplyMessage || !owned.arguments().value(0).toBool()) {
        return Systemd::Unreachable;
    }
    // GetUnit knows only loaded units: a target that nothing wants and nobody started is not
    // loaded, and is not loaded by asking.
    QDBusMessage getUnit = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("GetUnit"));
    getUnit << QString::fromLatin1(kSystemdTarget);
    const QDBusMessage unit = call(bus, getUnit);
    if (unit.type() == QDBusMessage::ErrorMessage &&
        unit.errorName() == QLatin1String("org.freedesktop.systemd1.NoSuchUnit")) {
        return Systemd::Inactive;
    }
    const QString path = unit.arguments().value(0).value<QDBusObjectPath>().path();
    if (unit.type() != QDBusMessage::ReplyMessage || path.isEmpty()) {
        return Systemd::Unreachable;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.systemd1.Unit") << QStringLiteral("ActiveState");
    const QDBusMessage state = call(bus, get);
    if (state.type() != QDBusMessage::ReplyMessage || state.arguments().isEmpty()) {
        return Systemd::Unreachable;
    }
    const QString activeState =
        qvariant_cast<QDBusVariant>(state.arguments().constFirst()).variant().toString();
    return activeState == QLatin1String("active") || activeState == QLatin1String("activating") ||
                   activeState == QLatin1String("reloading")
               ? Systemd::Active
               : Systemd::Inactive;
}

}  // namespace SessionAutostart
