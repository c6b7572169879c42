#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>

// Runs one hook and waits for it, bounded: no shell, its path its only argument, standard
// input from /dev/null, standard output and error into one pipe, in a process group of its
// own, in HOME, with LUMENSWAP_APPEARANCE=dark or light. A hook that outlives its bound (or
// is stopped) has its group sent SIGTERM, then SIGKILL after a short grace. What a hook
// leaves running in the background after it exits is its own and is not waited for.
namespace HookProcess {

// How much of a hook's output is kept; the rest is read and dropped, so the hook never
// blocks on a full pipe.
inline constexpr qsizetype kKeptOutput = 64 * 1024;
inline constexpr std::chrono::milliseconds kBound{10000};
// Between SIGTERM and SIGKILL.
inline constexpr std::chrono::milliseconds kGrace{2000};

struct Result {
    enum Ending { Exited, Killed, TimedOut, Stopped, NotStarted };
    Ending ending = NotStarted;
    int exitStatus = 0;  // Exited: the status; Killed: the signal
    QByteArray output;   // its first kKeptOutput bytes
    qint64 outputBytes = 0;
    QString lastLine;    // the last line with something on it, of all it printed
    QString startError;  // NotStarted: why
    bool ok() const { return ending == Exited && exitStatus == 0; }
};

// `stop`, when given, ends the hook early once it becomes true.
Result run(const QString& path, const QString& program, bool dark,
           std::chrono::milliseconds bound = kBound, const std::atomic<bool>* stop = nullptr);

}  // namespace HookProcess
