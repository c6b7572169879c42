#pragma once

#include "platform/desktop/SessionAutostart.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// Whether the login helper starts the application at login: one decision, for the status
// menu's check marks and for --diagnose alike.
namespace LaunchAtLogin {

struct State {
    bool present = false;  // an autostart entry for the helper exists
    bool enabled = false;  // and it runs at login
    QString program;       // what it runs
};

// The decision: the first job labelled helperName tells, by its "OnDemand".
State stateIn(const std::optional<QVariantList>& jobs, const QString& helperName);
bool isEnabled(const std::optional<QVariantList>& jobs, const QString& helperName);

// This user's state, from the helper's own autostart entry only (it is read at every start).
State state(const QString& helperName);

// Who runs the helper's entry at login in this session.
enum class Runner {
    Desktop,  // the desktop's session manager
    Systemd,  // systemd's user manager, through xdg-desktop-autostart.target
    Nobody,   // neither: a compositor alone, for one
};
// The decision: the desktops named in `desktops` (XDG_CURRENT_DESKTOP) when one runs entries
// itself, else systemd's autostart target when `systemd` says it is active. `systemd` is asked
// only when no desktop runs entries.
Runner runnerFor(const QString& desktops,
                 const std::function<SessionAutostart::Systemd()>& systemd);
// This session's runner.
Runner sessionRunner();

// Where nobody runs the entry, what to add instead, as one sentence.
QString startItYourself();

}  // namespace LaunchAtLogin
