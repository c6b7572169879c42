#include "platform/appearance/SettingsSwitch.h"

#include "platform/core/Notices.h"
#include "platform/core/ProcessLimits.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace SettingsSwitch {

namespace {

// The writes in runs of one kind, in the order the backend gave its settings.
std::vector<Setting::Writes> byKind(const Setting::Writes& writes) {
    std::vector<Setting::Writes> runs;
    for (const auto& write : writes) {
        if (runs.empty() || std::strcmp(runs.back().front().first->kind(), write.first->kind())) {
            runs.emplace_back();
        }
        runs.back().push_back(write);
    }
    return runs;
}

// Writes the settings whose value differs from `target`, kind by kind; when a kind fails, the
// kinds written before it get their `current` values back. Empty on success, else why not;
// `wrote` tells whether anything was to be written.
QString write(const std::vector<Setting*>& settings, const AppearanceMemory::Settings& current,
              const AppearanceMemory::Settings& target, bool* wrote) {
    Setting::Writes writes;
    for (Setting* setting : settings) {
        const QString value = target.value(setting->name(), current.value(setting->name()));
        if (setting->differsFrom(value)) {
            writes.emplace_back(setting, value);
        }
    }
    *wrote = !writes.empty();
    const std::vector<Setting::Writes> runs = byKind(writes);
    for (size_t i = 0; i < runs.size(); ++i) {
        const QString failure = runs[i].front().first->writeTogether(runs[i]);
        if (failure.isEmpty()) {
            continue;
        }
        for (size_t done = 0; done < i; ++done) {
            Setting::Writes back;
            for (const auto& [setting, value] : runs[done]) {
                back.emplace_back(setting, current.value(setting->name()));
            }
            back.front().first->writeTogether(back);
        }
        return failure;
    }
    return {};
}

// "org.gnome.desktop.interface color-scheme “not-an-enum”" for each remembered value that
// the plan does not share.
QString rememberedValues(const AppearanceMemory::Settings& remembered,
                         const AppearanceMemory::Settings& planned) {
    QStringList values;
    for (auto it = remembered.cbegin(); it != remembered.cend(); ++it) {
        if (planned.value(it.key()) != it.value()) {
            values << QStringLiteral("%1 \u201c%2\u201d").arg(it.key(), it.value());
        }
    }
    return values.join(QStringLiteral(", "));
}

}  // namespace

AppearanceMemory::Settings valuesOf(const std::vector<Setting*>& settings) {
    AppearanceMemory::Settings values;
    for (const Setting* setting : settings) {
        values.insert(setting->name(), setting->value());
    }
    return values;
}

QString run(const std::vector<Setting*>& settings, bool currentDark, bool dark,
            const AppearanceMemory::Settings& planned) {
    // Out of descriptors, a write would fail inside GIO or a tool, or be lost unseen.
    if (const QString shortage =
            ProcessLimits::descriptorShortage(ProcessLimits::kSwitchDescriptors);
        !shortage.isEmpty()) {
        return QStringLiteral("The desktop's settings were not changed: %1.").arg(shortage);
    }
    const AppearanceMemory::Settings current = valuesOf(settings);
    AppearanceMemory::Settings target =
        AppearanceMemory::plan(AppearanceMemory::load(), current, dark, planned);
    bool wrote = false;
    QString failure = write(settings, current, target, &wrote);
    if (!failure.isEmpty() && target != planned) {
        // The remembered values would fail every switch from now on (one the setting no longer
        // accepts, say): when the backend's own plan can be written, the record is dropped.
        const QString planFailure = write(settings, current, planned, &wrote);
        if (!planFailure.isEmpty()) {
            return planFailure;
        }
        AppearanceMemory::forget();
        Notices::report(
            QStringLiteral("appearance:memory-discarded"),
            QCoreApplication::translate("SettingsSwitch",
                                        "Your earlier appearance was not restored"),
            QCoreApplication::translate("SettingsSwitch",
                                        "The settings recorded before the last switch (%1) could "
                                        "not be put back, so Lumenswap forgot them and switched "
                                        "with its own choice.")
                .arg(rememberedValues(target, planned)));
        target = planned;
        failure.clear();
    }
    if (failure.isEmpty() && wrote) {
        AppearanceMemory::save({current, currentDark, target});
    }
    return failure;
}

}  // namespace SettingsSwitch
