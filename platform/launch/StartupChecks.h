#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// What the program checks before the application object exists: a home folder, XDG paths
// that follow the rules, a display, and a session bus that answers. Each decision is a pure
// function of the environment; beforeApplication() applies them to this process.
namespace StartupChecks {

using Environment = std::function<std::optional<QByteArray>(const char* name)>;

// The XDG variables to change: a relative path is ignored (the variable unset, so every
// library falls back to its default), relative entries are dropped from the folder lists.
// Each pair is a name and its new value (nullopt: unset).
QList<QPair<QByteArray, std::optional<QByteArray>>> xdgCorrections(const Environment& environment);

// Why the program cannot start without a usable HOME, or a null string when it can.
QString homeProblem(const Environment& environment);

// Whether the environment names a display the toolkit can reach: DISPLAY, WAYLAND_DISPLAY,
// or a platform plugin (QT_QPA_PLATFORM, or -platform among the arguments) that needs none.
bool hasDisplay(const Environment& environment, const QStringList& arguments);

// HOME and the XDG rules for this process (what every way into the program needs, the
// command line too): a status to exit with, after one clear line on stderr, when HOME is
// unusable; relative XDG paths are dropped, and said so.
std::optional<int> applyEnvironmentRules();

// For the windowed program: the termination watchdog, the environment rules, a display and
// the session bus probe. A status to exit with (after one clear line on stderr) when the
// program must not start.
std::optional<int> beforeApplication(int argc, char** argv);

}  // namespace StartupChecks
