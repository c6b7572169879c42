#pragma once

#include <QString>

// Who starts XDG autostart entries in this session. A desktop's own session manager runs them
// (GNOME, KDE Plasma, Xfce, Cinnamon, MATE, LXQt, LXDE, Budgie, Unity, …); elsewhere systemd's
// user manager does once its xdg-desktop-autostart.target is started, through the units its
// xdg-autostart-generator makes of the entries. A compositor alone (Sway, i3, Hyprland, river)
// runs none.
namespace SessionAutostart {

inline constexpr char kSystemdTarget[] = "xdg-desktop-autostart.target";

// Whether a desktop named in the colon-separated list (XDG_CURRENT_DESKTOP) runs autostart
// entries itself. Names are compared whole, in any letter case.
bool desktopRunsEntries(const QString& desktops);

enum class Systemd {
    Unreachable,  // no user manager answers on the session bus
    Inactive,     // it answers, and its autostart target is not started
    Active,       // the autostart target is active, or starting
};
// Asks systemd's user manager on the session bus about its autostart target: a few calls, each
// bounded; nothing is started or loaded by asking.
Systemd systemdAutostart();

}  // namespace SessionAutostart
