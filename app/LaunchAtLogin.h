#pragma once

#include <QString>
#include <QVariantList>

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

}  // namespace LaunchAtLogin
