#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Tells when the system's time zone changed: timedate1's Timezone property on the system bus,
// or the localtime link replaced (as tools other than timedated do). The C library is told
// (tzset) before `changed` is emitted, so local time is right in its handlers. Events that
// arrive together (a removal and a creation of the link) come as one `changed`.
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

private Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changedProperties,
                           const QStringList& invalidatedProperties);

private:
    void linkFolderReadable();
    void noteChange();

    class Private;
    Private* d;
};
