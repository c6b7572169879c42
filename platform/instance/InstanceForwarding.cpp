#include "platform/instance/InstanceForwarding.h"

#include "platform/instance/SessionBusProbe.h"
#include "platform/instance/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <ctime>

#include <unistd.h>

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

// How long ago the process started, from the kernel's record; -1 when it cannot be told.
qint64 processAgeMs(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    timespec now{};
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly) || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    // The fields after the name (which may hold anything, in parentheses): the start time,
    // in clock ticks since boot, is the 20th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    bool ok = false;
    const qint64 ticks = fields.value(19).toLongLong(&ok);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0) {
        return -1;
    }
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - ticks * 1000 / perSecond;
}

// The owner once the name has one. An instance that holds the claim but not the name may
// still be starting: it is given until it is appearMs old to take it.
Owner awaitOwner(QDBusConnection& bus, const QString& applicationIdentifier, const QString& service,
                 const Bounds& bounds) {
    QDBusServiceWatcher watcher(service, bus, QDBusServiceWatcher::WatchForRegistration);
    Owner owner = ownerOf(bus, service, bounds.askMs);
    if (!owner.answered || !owner.name.isEmpty()) {
        return owner;
    }
    const qint64 age = processAgeMs(SingleInstance::holderPid(applicationIdentifier));
    const qint64 waitMs = age < 0 ? bounds.appearMs : qMax<qint64>(bounds.appearMs - age, 0);
    if (waitMs == 0) {
        return owner;
    }
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(int(waitMs), Qt::PreciseTimer, &loop, &QEventLoop::quit);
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
    const Owner owner = awaitOwner(bus, applicationIdentifier, service, bounds);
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
