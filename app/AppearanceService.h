#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <optional>

#include "BuildSettings.h"

// The application on the session bus, under its identifier, for keyboard shortcuts,
// launchers and a second launch: Toggle(), SetDark(b), Activate() and the Dark property,
// whose changes are announced with PropertiesChanged.
class AppearanceService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", LUMENSWAP_DBUS_INTERFACE)
    Q_PROPERTY(bool Dark READ dark NOTIFY darkChanged)
public:
    explicit AppearanceService(QObject* parent = nullptr);

    // Claims the bus name and exports the object; false when the bus cannot be reached or
    // the name is taken.
    bool registerOn(QDBusConnection bus, const QString& applicationIdentifier);
    QString serviceName() const { return m_service; }

    // The last appearance read; light while it cannot be told.
    bool dark() const { return m_dark.value_or(false); }

public Q_SLOTS:
    Q_SCRIPTABLE void Toggle();
    Q_SCRIPTABLE void SetDark(bool dark);
    // Shows the running application, as a second launch asks.
    Q_SCRIPTABLE void Activate();

    // Reads the appearance again and announces a change.
    void refresh();

Q_SIGNALS:
    void darkChanged();
    void activationRequested();

private Q_SLOTS:
    void portalSettingChanged(const QString& group, const QString& key);

private:
    void answerSwitch(bool ok, const QString& reason);

    QDBusConnection m_bus{QString()};
    QString m_service;
    QString m_path;
    std::optional<bool> m_dark;
};
