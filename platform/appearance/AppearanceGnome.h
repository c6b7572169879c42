#pragma once

#include "platform/appearance/Appearance.h"
#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/GSettingsKey.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace AppearanceGnome {

inline constexpr char kInterfaceSchema[] = "org.gnome.desktop.interface";
inline constexpr char kColorSchemeKey[] = "color-scheme";

// The GNOME backend: GSettings org.gnome.desktop.interface (color-scheme, kept in step with a
// paired gtk-theme). Other desktops that honour that key use it beside their own setting.
std::unique_ptr<Appearance> create();

// For desktops without a backend of their own: GNOME's color-scheme key alone, which the GTK
// portal serves to every application. `desktop` is the session's XDG_CURRENT_DESKTOP, for
// messages.
std::unique_ptr<Appearance> createColorSchemeOnly(const QString& desktop);

// org.gnome.desktop.interface color-scheme, when this system installs a schema that has it.
std::optional<GSettingsKey> openColorScheme();
bool isDarkColorScheme(const QString& value);
// A string key and its value now, quoted as gsettings prints it, for a backend's readings().
Appearance::Reading reading(const char* schemaId, const char* key);
// The color-scheme value for `dark`: 'prefer-dark', or going light 'default' (what GNOME's own
// switch writes) unless the value already is a light one.
QString colorSchemeFor(const QString& current, bool dark);

// Switches a set of keys to `dark`: the backend's plan, or what the last switch found when the
// keys still hold what it wrote (AppearanceMemory). Writes the keys whose value changes, reads
// them back and records the switch. Empty on success, else why it failed.
QString switchKeys(const std::vector<GSettingsKey*>& keys, bool currentDark, bool dark,
                   const AppearanceMemory::Settings& planned);
// The current values of the keys, by name.
AppearanceMemory::Settings valuesOf(const std::vector<GSettingsKey*>& keys);

}  // namespace AppearanceGnome
