#pragma once

class QPalette;

// The application's own windows (alerts, the main window, preferences, About) in the
// desktop's appearance. The toolkit's themes here do not follow a change made while the
// program runs: GNOME's, Xfce's and the others' give no palette at all, so the style's light
// one shows on a dark desktop, and KDE's reads kdeglobals once, at start, so it keeps the
// colours the desktop had then. follow() is called with every change of the known appearance:
// it leaves the theme's palette where that already matches, and otherwise sets a dark one, or
// for light the style's own.
namespace WindowPalette {

void follow(bool dark);

// Whether a palette draws light text on a dark window.
bool isDark(const QPalette& palette);

// The dark palette the windows get where the theme gives none.
QPalette dark();

}  // namespace WindowPalette
