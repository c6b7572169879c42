#pragma once

#include <QDBusConnection>
#include <QObject>

// Tells when the machine has woken from a suspend or hibernation: logind's
// PrepareForSleep(false) on the system bus. Without a system bus or logind it never fires.
class SleepWatch : public QObject {
    Q_OBJECT
public:
    explicit SleepWatch(const QDBusConnection& systemBus, QObject* parent = nullptr);

Q_SIGNALS:
    void resumed();

private Q_SLOTS:
    void prepareForSleep(bool start);
};
