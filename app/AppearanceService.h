#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>

class AppearanceController;
class Schedule;

// The application on the session bus, under its identifier, for keyboard shortcuts, launchers
// and a second launch: Toggle(), SetDark(b), Activate() and the read-only properties Dark and
// NextSwitch (the schedule's next switch, local time in ISO 8601, empty when there is none),
// whose changes are announced with PropertiesChanged. Every call is answered from the event loop
// without waiting on the desktop: a switch is answered once it is done, and a read of Dark
// before the first reading is in waits for it (both as delayed replies).
class AppearanceService : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit AppearanceService(AppearanceController& appearance, QObject* parent = nullptr);
    ~AppearanceService() override;

    // Claims the bus name and exports the object; false when the bus cannot be reached or
    // the name is taken.
    bool registerOn(QDBusConnection bus, const QString& applicationIdentifier);
    QString serviceName() const { return m_service; }
    // The schedule whose next switch NextSwitch tells; none: always empty.
    void setSchedule(Schedule* schedule);
    // "2026-12-19T16:02:00+01:00", or empty.
    static QString nextSwitchText(const Schedule* schedule);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

Q_SIGNALS:
    // Activate(): show the running application, as a second launch asks.
    void activationRequested();

private Q_SLOTS:
    void portalSettingChanged(const QString& group, const QString& key);

private:
    bool handleProperties(const QDBusMessage& message);
    void announce(bool dark);
    void announceNextSwitch();
    void send(const QVariantMap& changed);

    AppearanceController& m_appearance;
    QDBusConnection m_bus{QString()};
    QString m_service;
    QString m_path;
    Schedule* m_schedule = nullptr;
    QString m_nextSwitch;
};
