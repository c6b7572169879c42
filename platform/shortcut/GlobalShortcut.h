#pragma once

#include "platform/shortcut/Accelerator.h"
#include "platform/shortcut/ShortcutPresses.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

// The global shortcut for the toggle, kept by the desktop's own mechanism so that it works on
// X11 and on Wayland and whether or not the program runs: the desktop runs kCommand, which
// hands the switch to the running instance. One class per mechanism, chosen from
// XDG_CURRENT_DESKTOP in one place (forDesktop). Each finds the entry this program made by its
// name or its command and never changes another; a key the desktop already uses is refused,
// naming what holds it.
class GlobalShortcut {
public:
    // What the desktop runs, and the name this program's entry goes by.
    static const QString kCommand;
    static const QString kName;

    struct State {
        std::optional<Accelerator> keys;  // nullopt: no entry of this program
        QString where;                    // the entry: a settings path, a property, an action
        QString error;                    // why the mechanism could not be read
    };
    struct Result {
        enum Status {
            Done,     // set, changed or removed as asked, or already so
            Refused,  // the keys are taken; `message` names what holds them
            Failed,   // the mechanism could not be read or written
            Manual,   // the user adds `message`, a line of their own config file
        };
        Status status = Failed;
        QString message;
    };

    virtual ~GlobalShortcut() = default;

    // "GNOME's custom shortcuts (org.gnome.settings-daemon.plugins.media-keys)".
    virtual QString mechanism() const = 0;
    virtual State read() = 0;
    virtual Result set(const Accelerator& keys) = 0;
    virtual Result remove() = 0;
    // The line to add to the user's own config and that file, for desktops that read their keys
    // from it (Sway, i3, Hyprland, river); empty elsewhere.
    virtual QString configLine(const Accelerator&) const { return {}; }
    virtual QString configFile() const { return {}; }
    // Where the desktop tells the running program of a press instead of running the command
    // (KDE): the presses, followed from now on; nullptr elsewhere, or when they cannot be.
    virtual std::unique_ptr<ShortcutPresses> followPresses() { return nullptr; }

    // What is set and where, as labelled lines for --shortcut and --diagnose: "shortcut",
    // "through", then "entry" (or, for a config file, the line to add); "error" when the
    // mechanism could not be read.
    QList<std::pair<QString, QString>> describe();
    // What is suggested where nothing is set yet.
    static Accelerator suggested();

    // The mechanism of the first desktop in the list that has one; nullptr for none.
    static std::unique_ptr<GlobalShortcut> forDesktop(const QString& xdgCurrentDesktop);
    static std::unique_ptr<GlobalShortcut> current();

    // What is said when the keys are taken.
    static QString taken(const Accelerator& keys, const QString& holder);
};
