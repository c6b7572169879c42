#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <optional>

#include "BuildSettings.h"

class OperationQueue;
namespace AppearanceSwitch {
enum class Request;
}

// The application on the session bus, under its identifier, for keyboard shortcuts,
// launchers and a second launch: Toggle(), SetDark(b), Activate() and the Dark property,
// whose changes are announced with PropertiesChanged. Switches and readings run on the
// queue the menu's switch runs on, in turn with it, never on the event loop: a desktop tool
// can take a good part of a second, and a D-Bus caller has its answer when the switch is done.
class AppearanceService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", LUMENSWAP_DBUS_INTERFACE)
    Q_PROPERTY(bool Dark READ dark NOTIFY darkChanged)
public:
    explicit AppearanceService(OperationQueue& switchQueue, QObject* parent = nullptr);

    // Claims the bus name and exports the object; false when the bus cannot be reached or
    // the name is taken.
    bool registerOn(QDBusConnection bus, const QString& applicationIdentifier);
    QString serviceName() const { return m_service; }

    // The last appearance read (read here if none has been yet); light while it cannot be told.
    bool dark() const;

public Q_SLOTS:
    Q_SCRIPTABLE void Toggle();
    Q_SCRIPTABLE void SetDark(bool dark);
    // Shows the running application, as a second launch asks.
    Q_SCRIPTABLE void Activate();

    // Reads the appearance again (off the event loop) and announces a change.
    void refresh();

Q_SIGNALS:
    void darkChanged();
    void activationRequested();

private Q_SLOTS:
    void portalSettingChanged(const QString& group, const QString& key);

private:
    void runSwitch(AppearanceSwitch::Request request);
    void update(std::optional<bool> dark);

    OperationQueue& m_switchQueue;
    QDBusConnection m_bus{QString()};
    QString m_service;
    QString m_path;
    mutable std::optional<bool> m_dark;
};
