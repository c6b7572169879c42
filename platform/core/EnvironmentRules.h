#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// The HOME and XDG rules every way into the program applies before anything reads a path
// (the full start, the command line): each decision is a pure function of the environment;
// apply() makes them this process's own.
namespace EnvironmentRules {

using Environment = std::function<std::optional<QByteArray>(const char* name)>;

// The XDG variables to change: a relative path is ignored (the variable unset, so every
// library falls back to its default), relative entries are dropped from the folder lists.
// Each pair is a name and its new value (nullopt: unset).
QList<QPair<QByteArray, std::optional<QByteArray>>> xdgCorrections(const Environment& environment);

// Why the program cannot start without a usable HOME, or a null string when it can.
QString homeProblem(const Environment& environment);

// This process's environment, as the decisions read it.
std::optional<QByteArray> processEnvironment(const char* name);

// A status to exit with, after one clear line on stderr, when HOME is unusable; relative
// XDG paths are dropped from the process's environment, and said so. GLib reads these
// variables once, on first use, so this runs before anything opens GLib's I/O library.
std::optional<int> apply();

}  // namespace EnvironmentRules
