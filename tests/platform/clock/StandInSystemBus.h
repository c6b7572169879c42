#pragma once

#include "support/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QString>

// A private bus of system type standing in for the system bus, with three connections: the
// service the test plays (it may own the service's well-known name), an impostor sending the
// same signals without the name, and the watcher a watch listens on.
class StandInSystemBus {
public:
    explicit StandInSystemBus(const QString& serviceName)
        : m_bus(QProcessEnvironment::systemEnvironment(), PrivateSessionBus::Type::System),
          m_serviceName(serviceName),
          m_prefix(QStringLiteral("stand-in-") + QString::fromLatin1(m_bus.address().toHex())) {}

    ~StandInSystemBus() {
        for (const char* role : {"service", "impostor", "watcher"}) {
            QDBusConnection::disconnectFromBus(name(role));
        }
    }

    StandInSystemBus(const StandInSystemBus&) = delete;
    StandInSystemBus& operator=(const StandInSystemBus&) = delete;

    bool isConnected() {
        return service().isConnected() && impostor().isConnected() && watcher().isConnected();
    }

    QDBusConnection service() { return connection("service"); }
    QDBusConnection impostor() { return connection("impostor"); }
    QDBusConnection watcher() { return connection("watcher"); }

    // The service takes its well-known name (as the real one does when it starts).
    bool claimName() {
        return service().interface()->registerService(m_serviceName).value() ==
               QDBusConnectionInterface::ServiceRegistered;
    }

    // Returns once all that `from` sent so far has reached the watcher and the main thread has
    // handled it, including what the handlers queued. The bus routes one sender's messages in
    // order, so a round trip of `from` puts its signals ahead of a round trip of the watcher,
    // whose connection hands the signals to this thread before it wakes the caller with its
    // reply.
    void deliver(QDBusConnection from) {
        roundTrip(from);
        roundTrip(watcher());
        settle();
    }

    // Handles what is ready now (posted events, readable descriptors, and what they post).
    static void settle() {
        for (int pass = 0; pass < 4; ++pass) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

private:
    QString name(const char* role) const { return m_prefix + QLatin1Char('-') + role; }

    QDBusConnection connection(const char* role) {
        return QDBusConnection::connectToBus(QString::fromUtf8(m_bus.address()), name(role));
    }

    static void roundTrip(QDBusConnection connection) {
        connection.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    }

    PrivateSessionBus m_bus;
    QString m_serviceName;
    QString m_prefix;
};
