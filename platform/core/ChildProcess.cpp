/*
 * Turns a program, its arguments and its environment into one posix_spawn call, and collects the
 * ended child later. start() lists what the child does before the program runs (redirections,
 * closing descriptors, changing folder) and the signal and group attributes, spawns, then frees
 * both lists whatever the result. The caller keeps the pid and passes it to reap().
 */
#include "platform/core/ChildProcess.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildProcess {

namespace {

// The pointers borrow the strings' own buffers, so the strings must outlive the result and stay
// unchanged while it is used. The closing nullptr marks the end of the array for exec.
std::vector<char*> pointersTo(std::vector<QByteArray>& strings) {
    std::vector<char*> pointers;
    for (QByteArray& string : strings) {
        pointers.push_back(string.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

int start(const QByteArray& program, std::vector<QByteArray> arguments,
          std::vector<QByteArray> environment, const Setup& setup, pid_t* pid) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, setup.output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, setup.errors, STDERR_FILENO);
    if (setup.closeOthers) {
        // File actions run in the order added: closing from 3 upwards has to follow the dup2
        // calls, whose source descriptors may be among those closed.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    }
    if (!setup.directory.isEmpty()) {
        posix_spawn_file_actions_addchdir_np(&actions, setup.directory.constData());
    }
    sigset_t defaults;
    if (setup.allSignalsDefault) {
        sigfillset(&defaults);
    } else {
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGXFSZ);
        sigaddset(&defaults, SIGPIPE);
    }
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    // posix_spawn returns its error instead of setting errno, so the result can be handed on after
    // the clean-up calls.
    const int result =
        ::posix_spawn(pid, program.constData(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return result;
}

pid_t reap(pid_t pid, int* status, int options) {
    pid_t reaped;
    do {
        // With WNOHANG in options, a 0 (child still running) ends the loop and is returned.
        reaped = ::waitpid(pid, status, options);
    } while (reaped < 0 && errno == EINTR);
    return reaped;
}

}  // namespace ChildProcess
