#pragma once

#include <QString>

// What `lumenswap --diagnose` prints: the desktop and the backend chosen for it, what each
// layer reports (the desktop's own settings, the portal, the tray, the autostart entry) and
// what a switch would change. Reads only; changes nothing.
namespace Diagnostics {

QString report();

}  // namespace Diagnostics
