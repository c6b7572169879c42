#pragma once

#include <QtGlobal>

// Fixed when the application is built; never read from the user's settings.
namespace BuildConstants {
inline constexpr char applicationName[] = "Lumenswap";
inline constexpr qint64 applicationRelease = 10201;
// What the application does, in one line: the About box and the delegate both show it,
// translated where they read it.
inline constexpr char applicationStatement[] =
    QT_TRANSLATE_NOOP("BuildConstants", "Switch from the menu between Dark Mode and Light Mode");
}  // namespace BuildConstants
