#pragma once

#include <QString>

#include <optional>

// The one way every entry point (command line, D-Bus) switches or reads the desktop's
// appearance: a script to System Events' "dark mode", the path the menu item takes.
namespace AppearanceSwitch {

enum class Request { Toggle, Dark, Light };

struct Outcome {
    bool ok = false;
    // The appearance after the run, when the script said.
    std::optional<bool> dark;
    // The run left the desktop on the other side than it found it (a request for the side it
    // was already on changes nothing); what the user's hooks follow.
    bool changed = false;
    int errorNumber = 0;
    // Why it failed, in words a person understands.
    QString reason;
    // What makes two failures the same kind, so the user is told of each kind once.
    QString cause;
};

// The script a request runs: the toggle is the menu item's own.
QString scriptFor(Request request);
Outcome run(Request request);
// What "dark mode" reads now; not ok when the desktop cannot tell.
Outcome read();

// Tells the user (once per cause) that a switch failed and why, as the menu item does.
void reportFailure(const Outcome& outcome);

}  // namespace AppearanceSwitch
