/*
 * Takes a lock between processes by trying in a loop: first a file lock in the user's private
 * runtime folder, then, once that proves unusable, the binding of an abstract socket name. Either
 * way the lock lives in one open descriptor, m_fd: it is held while that is open and released by
 * closing it. An attempt ends as taken, busy or unusable, and busy alone makes the constructor
 * sleep and try again until the timeout runs out.
 */
#include "platform/core/SessionLock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How often a waiting process tries again: a switch takes milliseconds to a second.
constexpr std::chrono::milliseconds kRetry{5};

// The runtime folder when it is what XDG says it must be: absolute, a folder of this user that
// nobody else may enter; empty otherwise.
QString runtimeFolder() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!folder.startsWith(u'/')) {
        return {};
    }
    struct stat info {};
    // Every group and other bit must be clear: mode 0700 passes, 0750 fails because 0750 & 077
    // leaves 050.
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        return {};
    }
    return folder;
}

enum class Attempt { Taken, Busy, Unusable };

Attempt lockFile(const QByteArray& path, int* fd) {
    // O_CLOEXEC matters to the lock itself: a program started meanwhile would otherwise inherit
    // the descriptor and keep the lock after this process closes its own.
    const int opened =
        ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (opened < 0) {
        return Attempt::Unusable;
    }
    struct stat info {};
    if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(opened);
        return Attempt::Unusable;
    }
    // Zero l_start and l_len cover the whole file, and l_pid must be 0 for an F_OFD_ lock.
    flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // Returns at once instead of waiting. The lock belongs to this one open, so a second
    // SessionLock of the same name within the process is kept out too.
    if (::fcntl(opened, F_OFD_SETLK, &lock) != 0) {
        // Saved first, because close() may change errno.
        const int error = errno;
        ::close(opened);
        return error == EAGAIN || error == EACCES ? Attempt::Busy : Attempt::Unusable;
    }
    *fd = opened;
    return Attempt::Taken;
}

Attempt bindSocket(const QByteArray& name, int* fd) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return Attempt::Unusable;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t length = std::min(size_t(name.size()), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, name.constData(), length);
    // The zero first byte marks the name as abstract. The length stops at the end of the name,
    // since trailing zeros would count as part of it.
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address),
               socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length)) != 0) {
        const int error = errno;
        ::close(socket);
        return error == EADDRINUSE ? Attempt::Busy : Attempt::Unusable;
    }
    *fd = socket;
    return Attempt::Taken;
}

}  // namespace

QString SessionLock::lockPath(const QString& name) {
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + name + QStringLiteral(".lock");
}

QByteArray SessionLock::socketName(const QString& name) {
    // Abstract names are shared by the network namespace: the user and the runtime folder
    // keep sessions that are meant to be apart (a test, a container) apart.
    return name.toUtf8() + ".lock." + QByteArray::number(::geteuid()) + '.' +
           QCryptographicHash::hash(qgetenv("XDG_RUNTIME_DIR"), QCryptographicHash::Sha1)
               .toHex()
               .left(12);
}

SessionLock::SessionLock(const QString& name, std::chrono::milliseconds timeout) {
    const QString path = lockPath(name);
    const QByteArray native = QFile::encodeName(path);
    const QByteArray socket = socketName(name);
    bool useFile = !path.isNull();
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        Attempt attempt = useFile ? lockFile(native, &m_fd) : bindSocket(socket, &m_fd);
        if (attempt == Attempt::Unusable && useFile) {
            // Stays false from here on, so later rounds go straight to the socket.
            useFile = false;
            attempt = bindSocket(socket, &m_fd);
        }
        if (attempt == Attempt::Taken) {
            return;
        }
        if (attempt == Attempt::Unusable) {
            m_failure = QStringLiteral("The lock that keeps switches apart cannot be made (%1).")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        // Checked after the attempt, so a timeout of zero still gets one try.
        if (deadline.hasExpired()) {
            m_failure = QStringLiteral(
                            "Another switch of the appearance is still running after "
                            "%1 seconds.")
                            .arg(timeout.count() / 1000);
            return;
        }
        std::this_thread::sleep_for(kRetry);
    }
}

SessionLock::~SessionLock() {
    // The lock file is left in place: unlinking it could let two processes lock different files
    // under the same path.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}
