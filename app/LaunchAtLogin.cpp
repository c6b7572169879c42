#include "app/LaunchAtLogin.h"

#include "platform/desktop/LoginItems.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace LaunchAtLogin {

State stateIn(const std::optional<QVariantList>& jobs, const QString& helperName) {
    if (!jobs) {
        return {};
    }
    for (const QVariant& job : *jobs) {
        const QVariantMap dictionary = job.toMap();
        if (dictionary.value(QStringLiteral("Label")).toString() == helperName) {
            return {true, dictionary.value(QStringLiteral("OnDemand")).toBool(),
                    dictionary.value(QStringLiteral("Program")).toString()};
        }
    }
    return {};
}

bool isEnabled(const std::optional<QVariantList>& jobs, const QString& helperName) {
    return stateIn(jobs, helperName).enabled;
}

State state(const QString& helperName) {
    std::optional<QVariantList> jobs;
    if (const auto job = SMJobCopyDictionary(QLatin1String(kSMDomainUserLaunchd), helperName)) {
        jobs = QVariantList{*job};
    }
    return stateIn(jobs, helperName);
}

Runner runnerFor(const QString& desktops,
                 const std::function<SessionAutostart::Systemd()>& systemd) {
    if (SessionAutostart::desktopRunsEntries(desktops)) {
        return Runner::Desktop;
    }
    return systemd() == SessionAutostart::Systemd::Active ? Runner::Systemd : Runner::Nobody;
}

Runner sessionRunner() {
    return runnerFor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                     SessionAutostart::systemdAutostart);
}

QString startItYourself() {
    return QCoreApplication::translate(
        "LaunchAtLogin",
        "To start Lumenswap at login, add it to what your compositor starts: "
        "“exec lumenswap\u201d in the configuration of Sway or i3, "
        "“exec-once = lumenswap\u201d in Hyprland\u2019s.");
}

}  // namespace LaunchAtLogin
