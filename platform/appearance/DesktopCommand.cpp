#include "platform/appearance/DesktopCommand.h"

#include "platform/core/ChildProcess.h"
#include "platform/core/Descriptor.h"

#include "platform/core/Notices.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Set by tests on the main thread, read where the switch runs.
std::atomic<long long> timeoutMs{DesktopCommand::kDefaultTimeout.count()};

std::chrono::milliseconds timeout() {
    return std::chrono::milliseconds(timeoutMs.load());
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor when it goes out of scope.

// A pipe whose ends are above the standard descriptors, so dup2 onto 1 or 2 always makes a
// copy that survives exec; both ends close on exec.
bool makePipe(Descriptor* readEnd, Descriptor* writeEnd, int* error) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        *error = errno;
        return false;
    }
    readEnd->reset(ends[0]);
    writeEnd->reset(ends[1]);
    for (Descriptor* end : {readEnd, writeEnd}) {
        if (end->get() <= STDERR_FILENO) {
            const int moved = ::fcntl(end->get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            if (moved < 0) {
                *error = errno;
                return false;
            }
            end->reset(moved);
        }
    }
    return ::fcntl(readEnd->get(), F_SETFL, O_NONBLOCK) == 0 || ((*error = errno), false);
}

// One of the tool's output streams: its first kMaxOutputBytes kept, the rest read and dropped
// so the tool never blocks on a full pipe.
struct Stream {
    Descriptor fd;
    QByteArray kept;
    qint64 total = 0;

    bool open() const { return fd.valid(); }
    bool cut() const { return total > kept.size(); }
    void drain() {
        char buffer[16 * 1024];
        while (fd.valid()) {
            const ssize_t got = ::read(fd.get(), buffer, sizeof(buffer));
            if (got > 0) {
                const qsizetype room = DesktopCommand::kMaxOutputBytes - kept.size();
                kept.append(buffer, qMin<qsizetype>(room, got));
                total += got;
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                fd.reset();
            } else if (errno == EAGAIN) {
                return;
            }
        }
    }
};

// What the tool is started with: our environment, with untranslated messages.
std::vector<QByteArray> toolEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    std::vector<QByteArray> entries;
    for (const QString& entry : environment.toStringList()) {
        entries.push_back(QFile::encodeName(entry));
    }
    return entries;
}

// Starts the tool in a process group of its own (its pid is the group's id), with standard
// input from /dev/null, its output into the pipes, the signals this program ignores back at
// their defaults and none blocked. 0 or the error.
int spawn(const QByteArray& path, std::vector<QByteArray> arguments, int out, int err, pid_t* pid) {
    ChildProcess::Setup setup;
    setup.output = out;
    setup.errors = err;
    return ChildProcess::start(path, std::move(arguments), toolEnvironment(), setup, pid);
}

// Ends whatever is left of the tool's group (its pid stays the group's id while any member
// lives, so this reaches nothing else).
void endGroup(pid_t group) {
    ::kill(-group, SIGKILL);
}

}  // namespace

namespace DesktopCommand {

std::optional<Output> run(const QString& program, const QStringList& arguments, QString* failure) {
    const auto why = [failure](const QString& sentence) {
        if (failure) {
            *failure = sentence;
        }
        return std::nullopt;
    };
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        return why(QStringLiteral("The desktop's tool %1 is not installed.").arg(program));
    }
    const auto notStarted = [&](int error) {
        return why(QStringLiteral("The desktop's tool %1 could not be started (%2).")
                       .arg(program, systemError(error)));
    };
    Stream out;
    Stream err;
    Descriptor outWrite;
    Descriptor errWrite;
    int error = 0;
    if (!makePipe(&out.fd, &outWrite, &error) || !makePipe(&err.fd, &errWrite, &error)) {
        return notStarted(error);
    }
    std::vector<QByteArray> argv{QFile::encodeName(path)};
    for (const QString& argument : arguments) {
        argv.push_back(argument.toLocal8Bit());
    }
    pid_t pid = 0;
    if (const int result =
            spawn(QFile::encodeName(path), std::move(argv), outWrite.get(), errWrite.get(), &pid)) {
        return notStarted(result);
    }
    outWrite.reset();
    errWrite.reset();
    // Tells when the tool exits (a pidfd, by the system call: the C library's header for it
    // is not usable from C++); without one (no descriptor left), the exit is looked for
    // between short waits.
    Descriptor exitFd;
    exitFd.reset(int(::syscall(SYS_pidfd_open, pid, 0)));
    constexpr int kExitCheckMs = 20;

    const QDeadlineTimer deadline(timeout());
    bool exited = false;
    int status = 0;
    while (!exited || out.open() || err.open()) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0) {
            break;
        }
        pollfd watched[3];
        nfds_t count = 0;
        for (const Stream* stream : {&out, &err}) {
            if (stream->open()) {
                watched[count++] = {stream->fd.get(), POLLIN, 0};
            }
        }
        const bool watchExit = !exited && exitFd.valid();
        if (watchExit) {
            watched[count++] = {exitFd.get(), POLLIN, 0};
        }
        const int wait = !exited && !watchExit ? int(qMin<qint64>(remaining, kExitCheckMs))
                                               : int(qMin<qint64>(remaining, INT_MAX));
        if (::poll(watched, count, wait) < 0 && errno != EINTR) {
            break;
        }
        out.drain();
        err.drain();
        if (!exited && ChildProcess::reap(pid, &status, WNOHANG) == pid) {
            exited = true;
            // Whatever the tool left running goes with it; the pipes then reach their end.
            endGroup(pid);
        }
    }
    if (!exited) {
        endGroup(pid);
        ChildProcess::reap(pid, &status, 0);
        return why(QStringLiteral("The desktop's tool %1 did not answer within %2 seconds.")
                       .arg(program, QString::number(timeout().count() / 1000.0)));
    }
    if (!WIFEXITED(status)) {
        return why(QStringLiteral("The desktop's tool %1 crashed.").arg(program));
    }
    if (out.cut()) {
        return why(QStringLiteral("The desktop's tool %1 answered more than %2 KiB, which is not "
                                  "an answer it gives; it was not used.")
                       .arg(program, QString::number(kMaxOutputBytes / 1024)));
    }
    Output output;
    output.exitCode = WEXITSTATUS(status);
    output.standardOutput = QString::fromUtf8(out.kept);
    output.standardError = QString::fromUtf8(err.kept);
    return output;
}

QString failed(const QString& program, const Output& output) {
    // On one line: the message ends up in a notice or on one line of standard error.
    QString message = output.standardError.simplified();
    if (message.isEmpty()) {
        message = output.standardOutput.simplified();
    }
    if (message.isEmpty()) {
        message = QStringLiteral("exit status %1").arg(output.exitCode);
    }
    return QStringLiteral("The desktop's tool %1 failed: %2")
        .arg(program, Notices::brief(message, Notices::kBriefQuote));
}

void setTimeout(std::chrono::milliseconds value) {
    timeoutMs = value.count();
}

}  // namespace DesktopCommand
