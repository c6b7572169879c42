#pragma once

#include <QIcon>
#include <QString>

// The icon the desktop's tray is given. StatusNotifierItem hosts recolour a theme's
// symbolic icon to suit their panel, so there the installed monochrome icon is preferred;
// an XEmbed tray paints what it gets, so it gets the image itself. Which tray there is,
// TrayAvailability says.
namespace TrayIcon {

// symbolicName from the icon theme when statusNotifierHost is true and the theme has it;
// image otherwise.
QIcon forTray(const QIcon& image, const QString& symbolicName, bool statusNotifierHost);

}  // namespace TrayIcon
