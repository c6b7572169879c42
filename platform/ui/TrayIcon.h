#pragma once

#include <QIcon>
#include <QString>

// The icon the desktop's tray is given. StatusNotifierItem hosts recolour a theme's
// symbolic icon to suit their panel, so there the installed monochrome icon is preferred;
// an XEmbed tray paints what it gets, so it gets the image itself.
namespace TrayIcon {

// Whether the session bus has a StatusNotifierItem watcher with a host registered (the
// test Qt makes before it exports an item there).
bool statusNotifierHostPresent();

// symbolicName from the icon theme when statusNotifierHost is true and the theme has it;
// image otherwise.
QIcon forTray(const QIcon& image, const QString& symbolicName, bool statusNotifierHost);

}  // namespace TrayIcon
