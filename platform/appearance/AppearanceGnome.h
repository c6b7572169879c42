#pragma once

#include "platform/appearance/Appearance.h"

#include <QString>

#include <memory>

namespace AppearanceGnome {

// The GNOME backend: GSettings org.gnome.desktop.interface (color-scheme, kept in step with a
// paired gtk-theme).
std::unique_ptr<Appearance> create();

// For desktops without a backend of their own: GNOME's color-scheme key alone, which the GTK
// portal serves to every application. `desktop` is the session's XDG_CURRENT_DESKTOP, for
// messages.
std::unique_ptr<Appearance> createColorSchemeOnly(const QString& desktop);

}  // namespace AppearanceGnome
