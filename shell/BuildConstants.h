#pragma once

#include <QtGlobal>

// Fixed when the application is built; never read from the user's settings.
namespace BuildConstants {
inline constexpr char applicationName[] = "Lumenswap";
inline constexpr qint64 applicationRelease = 10201;
}  // namespace BuildConstants
