#pragma once

#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/Setting.h"

#include <vector>

// The one switch of a backend's settings to dark or light: the backend's plan, or what the last
// switch found when the settings still hold what it wrote (AppearanceMemory); the settings whose
// value changes are written, kind by kind, and read back; the switch is recorded. When a kind
// fails after another was written, that one is put back, so the desktop is never left half
// switched. Empty on success, else why it failed.
namespace SettingsSwitch {

QString run(const std::vector<Setting*>& settings, bool currentDark, bool dark,
            const AppearanceMemory::Settings& planned);

// The current values of the settings, by name.
AppearanceMemory::Settings valuesOf(const std::vector<Setting*>& settings);

}  // namespace SettingsSwitch
