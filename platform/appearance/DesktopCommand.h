#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// Runs a desktop's own command-line tool with fixed arguments (never through a shell),
// found on PATH, bounded by a timeout. The tool runs in a process group of its own, which is
// ended when the tool exits or times out, so nothing it started is left behind. Messages come
// untranslated so backends can read them.
namespace DesktopCommand {

struct Output {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;  // its first kMaxOutputBytes; the rest is read and dropped
};

// A working tool answers in well under a second; a machine busy with a build can make its
// first start take several. Only a tool that hangs comes near this.
inline constexpr std::chrono::milliseconds kDefaultTimeout{10000};
// No answer of a desktop's tool comes near this; a longer one is not used.
inline constexpr qsizetype kMaxOutputBytes = 64 * 1024;

// nullopt when the program is not on PATH, does not start, crashes, outlives the timeout
// (its group is then killed) or answers more than kMaxOutputBytes on standard output;
// `failure`, when given, then says which in a sentence.
std::optional<Output> run(const QString& program, const QStringList& arguments,
                          QString* failure = nullptr);

// "plasma-apply-colorscheme failed: <its message>", for a run that answered with an error;
// the tool's message is cut to a sentence's length.
QString failed(const QString& program, const Output& output);

// Tests shorten the timeout so a hanging tool does not hold them up.
void setTimeout(std::chrono::milliseconds timeout);

}  // namespace DesktopCommand
