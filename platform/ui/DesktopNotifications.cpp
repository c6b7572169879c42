#include "platform/ui/DesktopNotifications.h"

#include "platform/ui/Alert.h"
#include "platform/core/OperationQueue.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QUrl>

namespace DesktopNotifications {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

void alert(const Notices::Notice& notice) {
    OperationQueue::mainQueue().addOperationWithBlock([notice] {
        Alert alert;
        alert.addButtonWithTitle(QCoreApplication::translate("Alert", "OK"));
        alert.setMessageText(notice.title);
        alert.setInformativeText(notice.text);
        alert.setAlertStyle(Alert::Warning);
        alert.runModal();
    });
}

// A server that reads markup in the body would take a '<' in the text (a tool's message, a
// desktop's name) for a tag or a link: there the body is sent escaped.
QString bodyFor(const QString& text) {
    QDBusMessage ask =
        QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/Notifications"),
                                       kService, QStringLiteral("GetCapabilities"));
    const QDBusReply<QStringList> capabilities =
        QDBusConnection::sessionBus().call(ask, QDBus::Block, 2000);
    const bool markup =
        !capabilities.isValid() || capabilities.value().contains(QLatin1String("body-markup"));
    return markup ? text.toHtmlEscaped() : text;
}

}  // namespace

bool serverAvailable() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names) {
        return false;
    }
    if (names->isServiceRegistered(kService)) {
        return true;
    }
    // Started before the first notice, rather than by the notice itself.
    const QDBusReply<QStringList> activatable = names->activatableServiceNames();
    if (!activatable.isValid() || !activatable.value().contains(kService)) {
        return false;
    }
    names->startService(kService);
    return names->isServiceRegistered(kService);
}

void present(const Sender& sender, const Notices::Notice& given) {
    // Notices come bounded; one sent here directly is bounded the same way.
    const Notices::Notice notice{given.cause, Notices::brief(given.title, Notices::kBriefTitle),
                                 Notices::brief(given.text)};
    if (!serverAvailable()) {
        alert(notice);
        return;
    }
    QDBusMessage notify =
        QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/Notifications"),
                                       kService, QStringLiteral("Notify"));
    const QString icon =
        sender.iconPath.isEmpty() ? QString() : QUrl::fromLocalFile(sender.iconPath).toString();
    QVariantMap hints;
    if (!sender.desktopEntry.isEmpty()) {
        hints.insert(QStringLiteral("desktop-entry"), sender.desktopEntry);
    }
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    notify << sender.applicationName << uint(0) << icon << notice.title << bodyFor(notice.text)
           << QStringList() << hints << int(kTimeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, notice] {
        if (watcher->isError()) {
            alert(notice);
        }
        watcher->deleteLater();
    });
}

void install(const Sender& sender) {
    Notices::setPresenter([sender](const Notices::Notice& notice) { present(sender, notice); });
}

}  // namespace DesktopNotifications
