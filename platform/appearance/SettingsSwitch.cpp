#include "platform/appearance/SettingsSwitch.h"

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
    const AppearanceMemory::Settings current = valuesOf(settings);
    const AppearanceMemory::Settings target =
        AppearanceMemory::plan(AppearanceMemory::load(), current, dark, planned);
    Setting::Writes writes;
    for (Setting* setting : settings) {
        const QString value = target.value(setting->name(), current.value(setting->name()));
        if (setting->differsFrom(value)) {
            writes.emplace_back(setting, value);
        }
    }
    if (writes.empty()) {
        return {};
    }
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
    AppearanceMemory::save({current, currentDark, target});
    return {};
}

}  // namespace SettingsSwitch
