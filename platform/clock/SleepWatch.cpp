#include "platform/clock/SleepWatch.h"

SleepWatch::SleepWatch(const QDBusConnection& systemBus, QObject* parent) : QObject(parent) {
    if (!systemBus.isConnected()) {
        return;
    }
    // Naming the service makes the connection take the signal only from the name's owner (and
    // follow a new owner when logind restarts), not from anyone sending it on that path.
    QDBusConnection bus = systemBus;
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                this, SLOT(prepareForSleep(bool)));
}

void SleepWatch::prepareForSleep(bool start) {
    if (!start) {
        Q_EMIT resumed();
    }
}
