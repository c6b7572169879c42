#include "platform/instance/InstanceForwarding.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

namespace InstanceForwarding {

namespace {

// Elements of bus names, interface names and object paths allow [A-Za-z0-9_] (bus names also
// '-'); a bus-name element may not start with a digit.
QStringList elements(const QString& applicationIdentifier) {
    QStringList out;
    for (const QString& part : applicationIdentifier.split(u'.', Qt::SkipEmptyParts)) {
        QString element;
        for (const QChar c : part) {
            const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                                 (c >= u'0' && c <= u'9') || c == u'_';
            element.append(allowed ? c : u'_');
        }
        if (element.front().isDigit()) {
            element.prepend(u'_');
        }
        out.append(element);
    }
    return out;
}

bool waitForOwner(QDBusConnection& bus, const QString& service, int waitMs) {
    QDBusConnectionInterface* names = bus.interface();
    if (!names) {
        return false;
    }
    QDBusServiceWatcher watcher(service, bus, QDBusServiceWatcher::WatchForRegistration);
    if (names->isServiceRegistered(service)) {
        return true;
    }
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return names->isServiceRegistered(service);
}

}  // namespace

QString serviceName(const QString& applicationIdentifier) {
    return elements(applicationIdentifier).join(u'.');
}

QString objectPath(const QString& applicationIdentifier) {
    return u'/' + elements(applicationIdentifier).join(u'/');
}

Reply call(const QString& applicationIdentifier, const QString& method,
           const QVariantList& arguments, int waitMs) {
    Reply reply;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = serviceName(applicationIdentifier);
    if (!bus.isConnected() || service.isEmpty() || !waitForOwner(bus, service, waitMs)) {
        return reply;
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, objectPath(applicationIdentifier), service, method);
    message.setArguments(arguments);
    const QDBusMessage answer = bus.call(message);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        reply.delivery = Reply::Answered;
        reply.values = answer.arguments();
    } else if (answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
               answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.Disconnected")) {
        // It went away between the look-up and the call.
    } else {
        reply.delivery = Reply::Refused;
        reply.error = answer.errorMessage();
    }
    return reply;
}

}  // namespace InstanceForwarding
