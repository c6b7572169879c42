#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Tells when the system's time zone changed: timedate1's Timezone property on the system bus,
// or the localtime link replaced (as tools other than timedated do). The C library is told
// (tzset) before `changed` is emitted, so local time is right in its handlers.
class TimeZoneWatch : public QObject {
    Q_OBJECT
public:
    // `localtimePath`: the link to watch (tests give one of their own).
    explicit TimeZoneWatch(const QDBusConnection& systemBus,
                           const QString& localtimePath = QStringLiteral("/etc/localtime"),
                           QObject* parent = nullptr);
    ~TimeZoneWatch() override;

Q_SIGNALS:
    void changed();

private:
    class Private;
    Private* d;
};
