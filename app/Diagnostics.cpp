#include "app/Diagnostics.h"

#include "app/LaunchAtLogin.h"
#include "app/ScheduleText.h"
#include "switch/AppearanceSwitch.h"
#include "hooks/SwitchHooks.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Bundle.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/desktop/LoginItems.h"
#include "platform/appearance/PortalAppearance.h"
#include "platform/instance/SessionBusProbe.h"
#include "platform/instance/SingleInstance.h"
#include "platform/shortcut/GlobalShortcut.h"
#include "platform/ui/TrayAvailability.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QStringList>

#include "BuildSettings.h"

namespace Diagnostics {

namespace {

class Report {
public:
    void section(const QString& title) {
        if (!m_text.isEmpty()) {
            m_text += u'\n';
        }
        m_text += title + u'\n';
    }
    void line(const QString& label, const QString& value) {
        m_text += QStringLiteral("  %1: %2\n").arg(label, value);
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};

QString orUnset(const QString& value) {
    return value.isEmpty() ? QStringLiteral("(not set)") : value;
}

QString darkOrLight(std::optional<bool> dark) {
    return !dark   ? QStringLiteral("unknown")
           : *dark ? QStringLiteral("dark")
                   : QStringLiteral("light");
}

// What the backend reads and writes, as it reports them.
void desktopSettings(Report& report, Appearance& backend) {
    report.section(QStringLiteral("Desktop settings"));
    for (const Appearance::Reading& reading : backend.readings()) {
        report.line(reading.setting, reading.value);
    }
}

QString portalLine() {
    const std::optional<int> scheme = PortalAppearance::colorScheme();
    if (!scheme) {
        return QStringLiteral("no portal answered");
    }
    switch (*scheme) {
        case PortalAppearance::PreferDark:
            return QStringLiteral("1 (prefer dark)");
        case PortalAppearance::PreferLight:
            return QStringLiteral("2 (prefer light)");
        default:
            return QStringLiteral("0 (no preference)");
    }
}

void tray(Report& report) {
    report.section(QStringLiteral("Tray"));
    const TrayAvailability::State state = TrayAvailability::probe();
    report.line(QStringLiteral("StatusNotifierWatcher"),
                !SessionBusProbe::silencedAddress().isEmpty()
                    ? QStringLiteral("not asked: the session bus does not answer")
                : !state.watcher       ? QStringLiteral("not on the session bus")
                : state.hostRegistered ? QStringLiteral("on the session bus, with a host")
                                       : QStringLiteral("on the session bus, but no host"));
    report.line(QStringLiteral("X11 tray"),
                !state.x11Display ? QStringLiteral("no X11 display")
                : state.x11TrayOwner
                    ? QStringLiteral("owned by window 0x%1").arg(state.x11TrayOwner, 0, 16)
                    : QStringLiteral("no owner"));
    const bool sni = state.watcher && state.hostRegistered;
    report.line(QStringLiteral("the icon"),
                sni                  ? QStringLiteral("shown as a StatusNotifierItem")
                : state.x11TrayOwner ? QStringLiteral("shown in the X11 tray (on X11 sessions)")
                                     : QStringLiteral("cannot be shown; the window stands in"));
}

QString systemdLine(SessionAutostart::Systemd systemd) {
    switch (systemd) {
        case SessionAutostart::Systemd::Active:
            return QStringLiteral("active");
        case SessionAutostart::Systemd::Inactive:
            return QStringLiteral("not active");
        case SessionAutostart::Systemd::Unreachable:
            break;
    }
    return QStringLiteral("no systemd user manager on the session bus");
}

void autostart(Report& report) {
    report.section(QStringLiteral("Launch at login"));
    const QString helper = QString::fromLatin1(BuildSettings::helperIdentifier);
    report.line(QStringLiteral("entry"), LoginItems::autostartPath(helper));
    const LaunchAtLogin::State state = LaunchAtLogin::state(helper);
    const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    std::optional<SessionAutostart::Systemd> systemd;
    const LaunchAtLogin::Runner runner = LaunchAtLogin::runnerFor(desktops, [&systemd] {
        systemd = SessionAutostart::systemdAutostart();
        return *systemd;
    });
    if (systemd) {
        report.line(QString::fromLatin1(SessionAutostart::kSystemdTarget), systemdLine(*systemd));
    }
    report.line(
        QStringLiteral("run at login by"),
        runner == LaunchAtLogin::Runner::Desktop ? QStringLiteral("the desktop (%1)").arg(desktops)
        : runner == LaunchAtLogin::Runner::Systemd
            ? QStringLiteral("systemd's %1").arg(QLatin1String(SessionAutostart::kSystemdTarget))
            : QStringLiteral("nothing in this session"));
    const QString entryState = !state.present ? QStringLiteral("absent")
                               : state.enabled
                                   ? QStringLiteral("enabled, runs %1").arg(state.program)
                                   : QStringLiteral("present but disabled");
    if (runner != LaunchAtLogin::Runner::Nobody) {
        report.line(QStringLiteral("state"), entryState);
        return;
    }
    report.line(QStringLiteral("state"),
                (state.enabled ? QStringLiteral("written, but not run by this session. ")
                               : entryState + QStringLiteral("; this session would not run it. ")) +
                    LaunchAtLogin::startItYourself());
}

void shortcut(Report& report) {
    report.section(QStringLiteral("Shortcut"));
    const std::unique_ptr<GlobalShortcut> shortcut = GlobalShortcut::current();
    if (!shortcut) {
        report.line(QStringLiteral("through"),
                    QStringLiteral("nothing Lumenswap knows on this desktop; add a shortcut that "
                                   "runs %1 in its keyboard settings")
                        .arg(GlobalShortcut::kCommand));
        return;
    }
    for (const auto& [label, value] : shortcut->describe()) {
        report.line(label, value);
    }
}

}  // namespace

QString report() {
    Report report;
    const QString identifier = Bundle::main().bundleIdentifier();
    report.section(QStringLiteral("Desktop"));
    report.line(QStringLiteral("XDG_CURRENT_DESKTOP"),
                orUnset(qEnvironmentVariable("XDG_CURRENT_DESKTOP")));
    report.line(QStringLiteral("XDG_SESSION_TYPE"),
                orUnset(qEnvironmentVariable("XDG_SESSION_TYPE")));
    const std::unique_ptr<Appearance> backend = Appearance::current();
    const QString backendName = backend->name();
    report.line(QStringLiteral("backend"), backendName);
    const AppearanceSwitch::Outcome now = AppearanceSwitch::read();
    report.line(QStringLiteral("dark mode"),
                now.ok ? darkOrLight(now.dark) : QStringLiteral("unknown: %1").arg(now.reason));

    desktopSettings(report, *backend);

    report.section(QStringLiteral("What applications are told"));
    report.line(QStringLiteral("portal org.freedesktop.appearance color-scheme"), portalLine());

    tray(report);
    autostart(report);
    shortcut(report);

    report.section(QStringLiteral("Schedule"));
    for (const QString& line : ScheduleText::describe(QDate()).lines) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        report.line(line.left(colon), line.mid(colon + 2));
    }

    report.section(QStringLiteral("Hooks"));
    for (const QString& line : SwitchHooks::describe()) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        report.line(line.left(colon), line.mid(colon + 2));
    }

    report.section(QStringLiteral("This program"));
    const QString service = InstanceForwarding::serviceName(identifier);
    report.line(QStringLiteral("running instance"), SingleInstance::isRunning(identifier)
                                                        ? QStringLiteral("yes")
                                                        : QStringLiteral("no"));
    const QByteArray silenced = SessionBusProbe::silencedAddress();
    report.line(QStringLiteral("D-Bus"),
                !silenced.isEmpty() ? QStringLiteral("the session bus (%1) does not answer")
                                          .arg(QString::fromLocal8Bit(silenced))
                : QDBusConnection::sessionBus().isConnected()
                    ? QStringLiteral("%1 at %2, interface %1")
                          .arg(service, InstanceForwarding::objectPath(identifier))
                    : QStringLiteral("no session bus"));

    report.section(QStringLiteral("A switch would"));
    report.line(
        QStringLiteral("result"),
        now.ok ? QStringLiteral("make the desktop %1 through the %2 backend")
                     .arg(*now.dark ? QStringLiteral("light") : QStringLiteral("dark"), backendName)
               : QStringLiteral("fail: %1").arg(now.reason));
    return report.text();
}

}  // namespace Diagnostics
