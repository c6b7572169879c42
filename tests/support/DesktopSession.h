#pragma once

#include "support/PrivateSessionBus.h"

#include <QByteArray>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

using GDBusConnection = struct _GDBusConnection;

// A desktop session of the test's own on the desktops' real components: the test's HOME and
// XDG folders, the given XDG_CURRENT_DESKTOP, GSettings on dconf, the installed schemas, and a
// private session bus started with that environment on which dconf-service, xfconfd and the
// freedesktop portal (with the chosen back end) are activatable. The GTK back end gets an Xvfb
// display of its own; KDE's runs offscreen. Everything started is ended when the session ends:
// the services by the pids the bus reports, then the bus and the X server.
// Construct it before anything in the process uses GSettings or the session bus.
class DesktopSession {
public:
    enum class Portal { Gtk, Kde };

    DesktopSession(const QByteArray& desktop, Portal portal);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty when the session runs; else what is missing or did not start, for QSKIP/QFAIL.
    QString missing() const { return m_missing; }
    // True when a part is not installed (skip), false when one failed to start (fail).
    bool notInstalled() const { return m_notInstalled; }
    PrivateSessionBus& bus() { return *m_bus; }

private:
    bool startXvfb();

    QTemporaryDir m_dir;
    QProcess m_xvfb;
    std::unique_ptr<PrivateSessionBus> m_bus;
    QString m_missing;
    bool m_notInstalled = false;
    GDBusConnection* m_glibBus = nullptr;  // GLib's session bus connection, held open
};

// Records what the portal announces for org.freedesktop.appearance color-scheme.
class PortalListener : public QObject {
    Q_OBJECT
public:
    // Listens on this process's session bus; false when the match could not be added.
    bool listen();
    QList<uint> announced;

public Q_SLOTS:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
};

// Switches of the desktop as applications see them, through the portal. Each switch is run by
// `toggle` (as a script runs it: an invalid answer is a failure, told by errorInfo's
// errorBriefMessage) and must succeed; `Check` then checks the desktop's own settings, and the
// portal, read by `served` (how the program reads it), must come to serve the switch's value
// and, when that value changed, must have announced it since the switch began.
class PortalSwitch {
public:
    using Toggle = std::function<QVariant(QVariantMap* errorInfo)>;
    using Served = std::function<std::optional<int>()>;
    // Fails the current test unless the desktop's settings are what the switch should leave;
    // `result` is what the toggle answered.
    using Check = std::function<void(const QVariant& result)>;

    PortalSwitch(const PortalListener& listener, Toggle toggle, Served served);

    // Two switches from a start the portal serves as `start`: to `there`, checked by
    // `checkThere`, and back, checked by `checkBack`. Stops at the first failure.
    void twice(int start, int there, const Check& checkThere, const Check& checkBack) const;

private:
    void once(int from, int to, const Check& check) const;

    const PortalListener& m_listener;
    Toggle m_toggle;
    Served m_served;
};
