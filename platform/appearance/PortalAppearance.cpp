#include "platform/appearance/PortalAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace {

const char kService[] = "org.freedesktop.portal.Desktop";
const char kPath[] = "/org/freedesktop/portal/desktop";
const char kInterface[] = "org.freedesktop.portal.Settings";
const int kTimeoutMs = 2000;

QDBusMessage call(QDBusConnection& bus, const char* method) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                       QLatin1String(kInterface), QLatin1String(method));
    message << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    return bus.call(message, QDBus::Block, kTimeoutMs);
}

// No answer at all, as opposed to an answer that is an error: asking again would wait as long.
bool isSilence(const QDBusMessage& reply) {
    return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
           reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout");
}

}  // namespace

namespace PortalAppearance {

std::optional<int> colorScheme() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    // ReadOne answers a variant; portals older than it only have Read, which wraps the value
    // in a second variant.
    QDBusMessage reply = call(bus, "ReadOne");
    if (reply.type() == QDBusMessage::ErrorMessage && !isSilence(reply)) {
        reply = call(bus, "Read");
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        return std::nullopt;
    }
    QVariant value = reply.arguments().constFirst();
    for (int layer = 0; layer < 2 && value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++layer) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    if (value.typeId() != QMetaType::UInt && value.typeId() != QMetaType::Int) {
        return std::nullopt;
    }
    const qlonglong scheme = value.toLongLong();
    if (scheme < NoPreference || scheme > PreferLight) {
        return std::nullopt;
    }
    return static_cast<int>(scheme);
}

}  // namespace PortalAppearance
