#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>

class AppearanceController;

// The application on the session bus, under its identifier, for keyboard shortcuts, launchers
// and a second launch: Toggle(), SetDark(b), Activate() and the read-only property Dark, whose
// changes are announced with PropertiesChanged. Every call is answered from the event loop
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

    AppearanceController& m_appearance;
    QDBusConnection m_bus{QString()};
    QString m_service;
    QString m_path;
};
