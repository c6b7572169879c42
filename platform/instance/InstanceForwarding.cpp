#include "platform/instance/InstanceForwarding.h"

#include "platform/instance/SessionBusProbe.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

namespace InstanceForwarding {

namespace {

const QString kBusService = QStringLiteral("org.freedesktop.DBus");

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

// An error that says the peer never answered, as opposed to an answer that is an error.
bool isSilence(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ErrorMessage &&
           (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout"));
}

bool isGone(const QDBusMessage& reply) {
    return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
           reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
}

QString seconds(int ms) {
    return QString::number(ms / 1000.0);
}

struct Owner {
    bool answered = false;
    QString name;  // the owner's unique name; empty when the name has none
};

Owner ownerOf(QDBusConnection& bus, const QString& service, int askMs) {
    QDBusMessage ask =
        QDBusMessage::createMethodCall(kBusService, QStringLiteral("/org/freedesktop/DBus"),
                                       kBusService, QStringLiteral("GetNameOwner"));
    ask << service;
    const QDBusMessage reply = bus.call(ask, QDBus::Block, askMs);
    if (isSilence(reply)) {
        return {};
    }
    return {true, reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString()
                                                             : QString()};
}

// The owner once the name has one, waiting up to waitMs for the instance to take it.
Owner awaitOwner(QDBusConnection& bus, const QString& service, const Bounds& bounds) {
    QDBusServiceWatcher watcher(service, bus, QDBusServiceWatcher::WatchForRegistration);
    Owner owner = ownerOf(bus, service, bounds.askMs);
    if (!owner.answered || !owner.name.isEmpty()) {
        return owner;
    }
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(bounds.appearMs, &loop, &QEventLoop::quit);
    loop.exec();
    return ownerOf(bus, service, bounds.askMs);
}

}  // namespace

QString serviceName(const QString& applicationIdentifier) {
    return elements(applicationIdentifier).join(u'.');
}

QString objectPath(const QString& applicationIdentifier) {
    return u'/' + elements(applicationIdentifier).join(u'/');
}

Reply call(const QString& applicationIdentifier, const QString& method,
           const QVariantList& arguments, const Bounds& bounds) {
    Reply reply;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = serviceName(applicationIdentifier);
    if (!bus.isConnected() || service.isEmpty()) {
        return reply;
    }
    const Owner owner = awaitOwner(bus, service, bounds);
    if (!owner.answered) {
        reply.error = QStringLiteral("the session bus (%1) did not answer within %2 s")
                          .arg(QString::fromLocal8Bit(SessionBusProbe::sessionAddress()),
                               seconds(bounds.askMs));
        return reply;
    }
    if (owner.name.isEmpty()) {
        return reply;
    }
    // Its bus connection answers a ping by itself, even while the instance is busy switching.
    const QDBusMessage ping =
        bus.call(QDBusMessage::createMethodCall(owner.name, QStringLiteral("/"),
                                                QStringLiteral("org.freedesktop.DBus.Peer"),
                                                QStringLiteral("Ping")),
                 QDBus::Block, bounds.askMs);
    if (isSilence(ping)) {
        reply.error = QStringLiteral(
                          "the running instance did not answer on the session bus "
                          "within %1 s")
                          .arg(seconds(bounds.askMs));
        return reply;
    }
    if (isGone(ping)) {
        return reply;
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, objectPath(applicationIdentifier), service, method);
    message.setArguments(arguments);
    const QDBusMessage answer = bus.call(message, QDBus::Block, bounds.answerMs);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        reply.delivery = Reply::Answered;
        reply.values = answer.arguments();
    } else if (isGone(answer)) {
        // It went away between the look-up and the call.
    } else {
        reply.delivery = Reply::Refused;
        reply.error = isSilence(answer)
                          ? QStringLiteral("the running instance did not finish within %1 s")
                                .arg(seconds(bounds.answerMs))
                          : answer.errorMessage();
    }
    return reply;
}

bool connectToSessionBus() {
    return QDBusConnection::sessionBus().isConnected();
}

}  // namespace InstanceForwarding
