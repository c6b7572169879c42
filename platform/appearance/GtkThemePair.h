#pragma once

#include <QString>

#include <optional>

// The GTK themes that come as a light/dark pair (Adwaita / Adwaita-dark,
// Yaru[-accent] / Yaru[-accent]-dark, Greybird / Greybird-dark,
// Mint-Y[-Accent] / Mint-Y-Dark[-Accent]), by name alone. The backends ask GtkTheme, which
// pairs what GTK draws for a name; any other theme is left alone by them.
namespace GtkThemePair {

// Whether a paired theme is the dark one; nullopt for a theme outside the known pairs.
std::optional<bool> isDark(const QString& theme);
// The member of the theme's pair with the given darkness; nullopt outside the known pairs.
std::optional<QString> counterpart(const QString& theme, bool dark);

}  // namespace GtkThemePair
