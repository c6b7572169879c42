#include "hooks/HookProcess.h"

#include "platform/core/ChildProcess.h"
#include "platform/core/Descriptor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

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

namespace HookProcess {

namespace {

// Without a pidfd (none left, an old kernel), the exit is looked for between short waits;
// a stop is looked for as often.
constexpr int kCheckMs = 20;
// Enough of the end of the output to hold its last line.
constexpr qsizetype kTail = 4096;

std::vector<QByteArray> hookEnvironment(bool dark) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMENSWAP_APPEARANCE"),
                       dark ? QStringLiteral("dark") : QStringLiteral("light"));
    std::vector<QByteArray> entries;
    for (const QString& entry : environment.toStringList()) {
        entries.push_back(QFile::encodeName(entry));
    }
    return entries;
}

// Starts the hook in a group of its own (its pid is the group's id) with nothing of this
// process but the pipe: no other descriptor, no blocked signal, no ignored one.
int spawn(const QString& path, const QString& program, bool dark, int output, pid_t* pid) {
    ChildProcess::Setup setup;
    setup.output = output;
    setup.errors = output;
    setup.allSignalsDefault = true;
    setup.closeOthers = true;
    // The same folder whichever way the switch came (the menu, a terminal).
    if (QDir(QDir::homePath()).exists()) {
        setup.directory = QFile::encodeName(QDir::homePath());
    }
    return ChildProcess::start(QFile::encodeName(program), {QFile::encodeName(path)},
                               hookEnvironment(dark), setup, pid);
}

class Output {
public:
    explicit Output(int fd) : m_fd(fd) {}
    int fd() const { return m_fd.get(); }
    bool open() const { return m_fd.valid(); }
    void close() { m_fd.reset(); }

    // Reads what is there now; closes at the end of the stream.
    void drain(Result& result) {
        char buffer[16 * 1024];
        while (m_fd.valid()) {
            const ssize_t got = ::read(m_fd.get(), buffer, sizeof(buffer));
            if (got > 0) {
                const qsizetype room = kKeptOutput - result.output.size();
                result.output.append(buffer, qMin<qsizetype>(room, got));
                result.outputBytes += got;
                m_tail.append(buffer, got);
                if (m_tail.size() > 2 * kTail) {
                    m_tail.remove(0, m_tail.size() - kTail);
                }
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                m_fd.reset();
            } else if (errno == EAGAIN) {
                return;
            }
        }
    }

    QString lastLine() const {
        const QList<QByteArray> lines = m_tail.right(kTail).split('\n');
        for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
            const QString text = QString::fromUtf8(*line).trimmed();
            if (!text.isEmpty()) {
                return text;
            }
        }
        return {};
    }

private:
    Descriptor m_fd;
    QByteArray m_tail;
};

// Whether the hook has exited, leaving it unreaped: its pid, and with it the group's id,
// stays taken until it is reaped, so signalling the group never reaches a stranger.
bool hasExited(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

int reap(pid_t pid) {
    int status = 0;
    ChildProcess::reap(pid, &status, 0);
    return status;
}

}  // namespace

Result run(const QString& path, const QString& program, bool dark, std::chrono::milliseconds bound,
           const std::atomic<bool>* stop) {
    Result result;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        result.startError = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    Output output(ends[0]);
    Descriptor writeEnd(ends[1]);
    ::fcntl(output.fd(), F_SETFL, O_NONBLOCK);
    pid_t pid = 0;
    if (const int error = spawn(path, program, dark, writeEnd.get(), &pid)) {
        result.startError = QString::fromLocal8Bit(std::strerror(error));
        return result;
    }
    writeEnd.reset();
    const Descriptor exitFd(int(::syscall(SYS_pidfd_open, pid, 0)));

    // Reads the output until the hook exits, `until` passes or (when stoppable) it is
    // stopped; whether it exited.
    const auto follow = [&](const QDeadlineTimer& until, bool stoppable) {
        while (!hasExited(pid)) {
            if (until.hasExpired() || (stoppable && stop && stop->load())) {
                return false;
            }
            pollfd watched[2];
            nfds_t count = 0;
            if (output.open()) {
                watched[count++] = {output.fd(), POLLIN, 0};
            }
            if (exitFd.valid()) {
                watched[count++] = {exitFd.get(), POLLIN, 0};
            }
            qint64 wait = qMin<qint64>(until.remainingTime(), INT_MAX);
            if (!exitFd.valid() || stop) {
                wait = qMin<qint64>(wait, kCheckMs);
            }
            ::poll(watched, count, int(wait));
            output.drain(result);
        }
        return true;
    };

    if (follow(QDeadlineTimer(bound), true)) {
        // All it wrote is in the pipe; what it left running may keep the pipe open for good.
        output.drain(result);
        output.close();
        const int status = reap(pid);
        result.ending = WIFEXITED(status) ? Result::Exited : Result::Killed;
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    } else {
        result.ending = stop && stop->load() ? Result::Stopped : Result::TimedOut;
        ::kill(-pid, SIGTERM);
        follow(QDeadlineTimer(kGrace), false);
        ::kill(-pid, SIGKILL);
        output.drain(result);
        output.close();
        reap(pid);
    }
    result.lastLine = output.lastLine();
    return result;
}

}  // namespace HookProcess
