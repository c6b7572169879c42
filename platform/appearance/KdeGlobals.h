#pragma once

#include <QByteArray>

#include <optional>

// The window colour of KDE's kdeglobals, which says whether Plasma's colour scheme is dark.
namespace KdeGlobals {

// Dark when [Colors:Window] BackgroundNormal ("r,g,b" or "r,g,b,a") has qGray below 192, the
// rule KDE's own portal uses. Light when the key is absent (Plasma's default scheme is light);
// nullopt when the value is not a colour.
std::optional<bool> isDark(const QByteArray& kdeglobals);

// The same for this user's settings: the first kdeglobals in the config cascade that has the
// key ($XDG_CONFIG_HOME first), light when none has it.
std::optional<bool> isDark();

}  // namespace KdeGlobals
