#pragma once

#include "platform/appearance/Appearance.h"
#include "platform/appearance/GSettingsKey.h"

#include <QString>

#include <optional>

// GNOME's colour scheme, org.gnome.desktop.interface color-scheme: what the GTK portal serves to
// every application, so every GSettings desktop switches it beside its own theme.
namespace ColorScheme {

inline constexpr char kSchema[] = "org.gnome.desktop.interface";
inline constexpr char kKey[] = "color-scheme";

// The key, when this system installs a schema that has it.
std::optional<GSettingsKey> open();
bool isDark(const QString& value);
// The value for `dark`: 'prefer-dark', or going light 'default' (what GNOME's own switch
// writes) unless the value already is a light one.
QString valueFor(const QString& current, bool dark);

// A string key and its value now, quoted as gsettings prints it, for a backend's readings().
Appearance::Reading reading(const char* schemaId, const char* key);

}  // namespace ColorScheme
