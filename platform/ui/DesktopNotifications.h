#pragma once

#include "platform/core/Notices.h"

#include <QString>

// Presents notices as desktop notifications (org.freedesktop.Notifications) where a
// notification server is on the session bus, else as an alert on a later turn of the event
// loop, so whoever reported the notice (a D-Bus caller, a menu action) is not held up.
namespace DesktopNotifications {

struct Sender {
    QString applicationName;
    QString iconPath;      // an image file, sent as a file URI
    QString desktopEntry;  // the desktop file's id, without ".desktop"
};

inline constexpr int kTimeoutMs = 8000;

// Whether a notification server runs on the session bus, starting it when the bus can.
bool serverAvailable();
// Sends one notification; falls back to the alert when the server refuses it.
void present(const Sender& sender, const Notices::Notice& notice);
// Makes present() the presenter of every notice.
void install(const Sender& sender);

}  // namespace DesktopNotifications
