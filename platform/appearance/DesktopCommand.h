#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// Runs a desktop's own command-line tool with fixed arguments (never through a shell),
// found on PATH, bounded by a timeout. Messages come untranslated so backends can read them.
namespace DesktopCommand {

struct Output {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

inline constexpr std::chrono::milliseconds kDefaultTimeout{5000};

// nullopt when the program is not on PATH, does not start, crashes or outlives the timeout
// (it is then killed); `failure`, when given, then says which in a sentence.
std::optional<Output> run(const QString& program, const QStringList& arguments,
                          QString* failure = nullptr);

// "plasma-apply-colorscheme failed: <its message>", for a run that answered with an error.
QString failed(const QString& program, const Output& output);

// Tests shorten the timeout so a hanging tool does not hold them up.
void setTimeout(std::chrono::milliseconds timeout);

}  // namespace DesktopCommand
