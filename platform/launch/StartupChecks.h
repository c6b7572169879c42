#pragma once

#include "platform/core/EnvironmentRules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the program checks before the application object exists: a home folder, XDG paths
// that follow the rules (platform/core/EnvironmentRules), a display that answers, and a
// session bus that answers. Each decision is a pure function of the environment;
// beforeApplication() applies them to this process.
namespace StartupChecks {

using Environment = EnvironmentRules::Environment;

// Whether the environment names a display the toolkit can reach: DISPLAY, WAYLAND_DISPLAY,
// or a platform plugin (QT_QPA_PLATFORM, or -platform among the arguments) that needs none.
bool hasDisplay(const Environment& environment, const QStringList& arguments);

// A display the toolkit's platform plugins open, in the order the toolkit tries them: its
// own choice (Wayland when WAYLAND_DISPLAY or XDG_SESSION_TYPE names it, then X11), or
// QT_QPA_PLATFORM, or -platform.
struct DisplayChoice {
    enum Kind {
        X11,              // name: -display or DISPLAY; empty when neither is set
        Wayland,          // name: WAYLAND_DISPLAY; empty for the default, wayland-0
        NoWaylandPlugin,  // the toolkit skips Wayland: no plugin for it is installed
        NoneNeeded,       // a plugin that opens no display (offscreen …) or one not checked here
    };
    Kind kind = NoneNeeded;
    QByteArray name;
    bool operator==(const DisplayChoice& other) const {
        return kind == other.kind && name == other.name;
    }
};
// The toolkit stops at the first plugin that starts, so the list ends at a NoneNeeded one.
QList<DisplayChoice> displayChoices(const Environment& environment, const QStringList& arguments,
                                    bool waylandPluginInstalled);

// For the windowed program: the termination watchdog, the environment rules, a display that
// answers and the session bus probe. A status to exit with (after one clear line on stderr)
// when the program must not start.
std::optional<int> beforeApplication(int argc, char** argv);

}  // namespace StartupChecks
