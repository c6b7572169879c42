#include "platform/Workspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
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

bool selectFile(const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) {
        return false;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString()} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            return true;
        }
    }
    return openURL(QUrl::fromLocalFile(file.absolutePath()));
}

}  // namespace Workspace
