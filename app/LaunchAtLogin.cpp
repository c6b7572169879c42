#include "app/LaunchAtLogin.h"

#include "platform/desktop/LoginItems.h"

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

}  // namespace LaunchAtLogin
