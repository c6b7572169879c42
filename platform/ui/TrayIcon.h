#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <optional>

// The icon the desktop's tray is given, for the panel it sits on. The tray glyph is a mask
// image (QIcon::isMask): one colour on transparency. Hosts that recolour icons paint it to
// suit their panel; everywhere else it is drawn here light on a dark panel and dark on a
// light one. Which tray there is, TrayAvailability says.
namespace TrayIcon {

enum class Panel { Light, Dark };

// The colour schemes' own text colours (Breeze's, which the glyph's stylesheet names too):
// #232629 on a light panel, #eff0f1 on a dark one.
QColor glyphColour(Panel panel);

// A mask image drawn in the panel's glyph colour at every size it has; any other image as it is.
QIcon forPanel(const QIcon& image, Panel panel);

// The panel behind a colour drawn on it: a light foreground (the icon colour an X11 tray asks
// for in _NET_SYSTEM_TRAY_COLORS) stands on a dark panel.
Panel panelBehindForeground(const QColor& foreground);

// The panel of a background colour (the bar's that sway or i3 draws, BarBackground).
Panel panelOfBackground(const QColor& background);

// Where the panel cannot be read, it is taken to follow the desktop's appearance; with nothing
// known, a dark panel (the top bars of GNOME, swaybar, waybar and i3bar are dark).
Panel panelFor(std::optional<Panel> read, std::optional<bool> desktopDark);

// The glyph's file for StatusNotifierItem hosts that draw icons as they are:
// "<identifier>-light-panel-symbolic" (dark glyph) or "<identifier>-dark-panel-symbolic"
// (light glyph), in iconFolder. Both are the same recolourable icon otherwise.
QString symbolicName(const QString& identifier, Panel panel);

}  // namespace TrayIcon
