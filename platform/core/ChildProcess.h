#pragma once

#include <QByteArray>

#include <vector>

#include <sys/types.h>

// Starting a program of someone else's (a desktop's tool, a user's hook) without a shell, in
// a process group of its own (its pid is the group's id, so the whole group can be ended),
// with standard input from /dev/null, its output into the caller's pipes and no signal of
// this process blocked.
namespace ChildProcess {

struct Setup {
    int output = -1;  // standard output
    int errors = -1;  // standard error (may be the same descriptor)
    // Every signal back at its default; otherwise only the ones this program ignores
    // (SIGPIPE, SIGXFSZ), which an exec would keep ignored.
    bool allSignalsDefault = false;
    // No descriptor of this process but the three standard ones.
    bool closeOthers = false;
    // Where it starts; empty: this process's working folder.
    QByteArray directory;
};

// 0 or the error (errno's value); *pid is the started process.
int start(const QByteArray& program, std::vector<QByteArray> arguments,
          std::vector<QByteArray> environment, const Setup& setup, pid_t* pid);

// waitpid, again when a signal interrupts it.
pid_t reap(pid_t pid, int* status, int options);

}  // namespace ChildProcess
