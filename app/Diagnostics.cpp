#include "app/Diagnostics.h"

#include "switch/AppearanceSwitch.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Bundle.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/appearance/KdeGlobals.h"
#include "platform/desktop/LoginItems.h"
#include "platform/appearance/PortalAppearance.h"
#include "platform/instance/SingleInstance.h"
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

void gsettingsKey(Report& report, const char* schema, const char* key) {
    const std::optional<GSettingsKey> setting = GSettingsKey::open(schema, key);
    report.line(QStringLiteral("%1 %2").arg(QLatin1String(schema), QLatin1String(key)),
                setting ? QStringLiteral("'%1'").arg(setting->value())
                        : QStringLiteral("(schema or key not installed)"));
}

void desktopSettings(Report& report, const QString& backend) {
    report.section(QStringLiteral("Desktop settings"));
    gsettingsKey(report, "org.gnome.desktop.interface", "color-scheme");
    gsettingsKey(report, "org.gnome.desktop.interface", "gtk-theme");
    if (backend == QLatin1String("Cinnamon")) {
        gsettingsKey(report, "org.cinnamon.desktop.interface", "gtk-theme");
    }
    if (backend == QLatin1String("MATE")) {
        gsettingsKey(report, "org.mate.interface", "gtk-theme");
    }
    // Tools are asked only on their own desktop: asking may start the desktop's services.
    if (backend == QLatin1String("Xfce")) {
        const std::optional<DesktopCommand::Output> theme =
            DesktopCommand::run(QStringLiteral("xfconf-query"),
                                {QStringLiteral("-c"), QStringLiteral("xsettings"),
                                 QStringLiteral("-p"), QStringLiteral("/Net/ThemeName")});
        report.line(QStringLiteral("xfconf xsettings /Net/ThemeName"),
                    !theme ? QStringLiteral("(xfconf-query did not run)")
                    : theme->exitCode != 0
                        ? QStringLiteral("(not set: %1)").arg(theme->standardError.trimmed())
                        : theme->standardOutput.trimmed());
    }
    if (backend == QLatin1String("KDE")) {
        report.line(QStringLiteral("kdeglobals [Colors:Window] BackgroundNormal"),
                    darkOrLight(KdeGlobals::isDark()));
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
                !state.watcher         ? QStringLiteral("not on the session bus")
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

void autostart(Report& report) {
    report.section(QStringLiteral("Launch at login"));
    const QString helper = QString::fromLatin1(BuildSettings::helperIdentifier);
    const QString path = LoginItems::autostartPath(helper);
    report.line(QStringLiteral("entry"), path);
    QString state = QStringLiteral("absent");
    if (const std::optional<QVariantList> jobs =
            SMCopyAllJobDictionaries(QLatin1String(kSMDomainUserLaunchd))) {
        for (const QVariant& job : *jobs) {
            const QVariantMap entry = job.toMap();
            if (entry.value(QStringLiteral("Label")).toString() == helper) {
                state = entry.value(QStringLiteral("OnDemand")).toBool()
                            ? QStringLiteral("enabled, runs %1")
                                  .arg(entry.value(QStringLiteral("Program")).toString())
                            : QStringLiteral("present but disabled");
                break;
            }
        }
    }
    report.line(QStringLiteral("state"), state);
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
    const QString backendName = backend ? backend->name() : QString();
    report.line(QStringLiteral("backend"),
                backend ? backendName : QStringLiteral("none drives this desktop"));
    const AppearanceSwitch::Outcome now = AppearanceSwitch::read();
    report.line(QStringLiteral("dark mode"),
                now.ok ? darkOrLight(now.dark) : QStringLiteral("unknown: %1").arg(now.reason));

    desktopSettings(report, backendName);

    report.section(QStringLiteral("What applications are told"));
    report.line(QStringLiteral("portal org.freedesktop.appearance color-scheme"), portalLine());

    tray(report);
    autostart(report);

    report.section(QStringLiteral("This program"));
    const QString service = InstanceForwarding::serviceName(identifier);
    report.line(QStringLiteral("running instance"), SingleInstance::isRunning(identifier)
                                                        ? QStringLiteral("yes")
                                                        : QStringLiteral("no"));
    report.line(QStringLiteral("D-Bus"),
                QDBusConnection::sessionBus().isConnected()
                    ? QStringLiteral("%1 at %2, interface %1")
                          .arg(service, InstanceForwarding::objectPath(identifier))
                    : QStringLiteral("no session bus"));

    report.section(QStringLiteral("A switch would"));
    report.line(QStringLiteral("result"),
                now.ok ? QStringLiteral("make the desktop %1 through the %2 backend")
                             .arg(*now.dark ? QStringLiteral("light") : QStringLiteral("dark"),
                                  backendName.isEmpty() ? QStringLiteral("fallback") : backendName)
                       : QStringLiteral("fail: %1").arg(now.reason));
    return report.text();
}

}  // namespace Diagnostics
