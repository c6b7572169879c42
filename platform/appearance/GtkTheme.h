#pragma once

#include "platform/appearance/Appearance.h"

#include <QString>

#include <optional>

// What GTK 3 draws for the theme name a desktop setting holds. GTK looks the name up among the
// themes it carries, then for <name>/gtk-3.N/gtk.css in $XDG_DATA_HOME/themes, ~/.themes,
// $XDG_DATA_DIRS/themes and $GTK_DATA_PREFIX/share/themes; a name it finds nowhere is drawn as
// Adwaita. So the switch works on the theme GTK draws: a name GTK does not find switches as
// Adwaita would, and a pair switches only when GTK finds its other member too.
namespace GtkTheme {

// Whether GTK 3 finds a theme of this name: one it carries, or one installed for GTK 3 (a
// gtk-2.0 folder, or a gtk-3.0 folder without gtk.css, is not one).
bool isAvailable(const QString& name);
// The theme GTK 3 draws for the name: the name itself when available, else Adwaita.
QString drawn(const QString& name);

// Whether what GTK draws for the name is the dark member of a known pair (GtkThemePair) whose
// other member GTK finds as well; nullopt when there is no such pair.
std::optional<bool> isDark(const QString& name);
// The name to set for `dark`: the name itself when what GTK draws for it already has that
// darkness, else the other member of the pair; nullopt when isDark() is.
std::optional<QString> switched(const QString& name, bool dark);
// Why isDark() is nullopt for the name, as the rest of a sentence that begins "The GTK theme
// “name” ": it has no known partner, or its partner is not installed.
QString whyUnpaired(const QString& name);

// What --diagnose adds to a theme's name: what GTK draws in its place, when GTK does not find it.
QString note(const QString& name);
// A GSettings theme key and its value now, as ColorScheme::reading() gives it, with the note.
Appearance::Reading reading(const char* schemaId, const char* key);

}  // namespace GtkTheme
