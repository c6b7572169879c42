#include "platform/desktop/Workspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Workspace {

QUrl URLWithString(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    for (QChar c : text) {
        // QUrl's strict mode lets some of these through in places; the platform refused
        // them everywhere.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f ||
            QStringLiteral("\"<>\\^`{|}").contains(c)) {
            return {};
        }
    }
    QUrl url(text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

bool openURL(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool openAddress(const QString& text) {
    return openURL(URLWithString(text));
}

bool openWebAddress(const QString& text) {
    const QUrl url = URLWithString(text);
    if (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")) {
        return false;
    }
    return openURL(url);
}

// Asks the file manager to show the file, without waiting for it; when there is no file
// manager on the bus, or it refuses, the containing folder opens instead.
bool selectFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !(info.exists() || info.isSymLink())) {
        return false;
    }
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(absolute).absolutePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openURL(folder);
        return true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [folder](QDBusPendingCallWatcher* finished) {
                         if (QDBusPendingReply<>(*finished).isError()) {
                             openURL(folder);
                         }
                         finished->deleteLater();
                     });
    return true;
}

}  // namespace Workspace
