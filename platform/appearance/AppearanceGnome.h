#pragma once

#include "platform/appearance/Appearance.h"

#include <memory>

namespace AppearanceGnome {

// The GNOME backend: GSettings org.gnome.desktop.interface (color-scheme, kept in step with a
// paired gtk-theme). Other desktops that honour that key use it beside their own setting.
std::unique_ptr<Appearance> create();

}  // namespace AppearanceGnome
