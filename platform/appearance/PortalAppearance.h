#pragma once

#include <optional>

// What applications are told about the desktop's appearance: the freedesktop portal's
// org.freedesktop.appearance color-scheme. For diagnostics and tests; the toggle does not
// read it.
namespace PortalAppearance {

enum ColorScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

// nullopt when no portal answers on the session bus or its answer is not one of the three.
std::optional<int> colorScheme();

}  // namespace PortalAppearance
