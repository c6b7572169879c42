#include "platform/instance/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class Outcome { Claimed, Held, Unusable };

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

void tell(const QString& text) {
    std::fprintf(stderr, "lumenswap: %s\n", qPrintable(text));
    std::fflush(stderr);
}

// The runtime folder when it is what XDG says it must be: absolute, a folder of this user
// that nobody else may enter. Empty otherwise, with the reason.
QString runtimeFolder(QString* why) {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !folder.startsWith(u'/')) {
        *why = QStringLiteral("XDG_RUNTIME_DIR is not set to an absolute path");
        return {};
    }
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0) {
        *why = QStringLiteral("the runtime folder %1 cannot be used (%2)")
                   .arg(folder, systemError(errno));
        return {};
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        *why = QStringLiteral("the runtime folder %1 is not a private folder of this user")
                   .arg(folder);
        return {};
    }
    return folder;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

flock wholeFile(short type) {
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

// Opens and locks the lock file; on Claimed *fd holds the lock.
Outcome lockFile(const QString& path, int* fd, QString* why) {
    const QByteArray native = QFile::encodeName(path);
    // The path is re-checked after locking: a file removed or replaced in between is not
    // the one others will test, so it is tried again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int opened =
            ::open(native.constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
        if (opened < 0) {
            *why =
                QStringLiteral("the lock %1 cannot be opened (%2)").arg(path, systemError(errno));
            return Outcome::Unusable;
        }
        struct stat info {};
        if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            ::close(opened);
            *why = QStringLiteral("the lock %1 is not a regular file of this user").arg(path);
            return Outcome::Unusable;
        }
        flock lock = wholeFile(F_WRLCK);
        if (::fcntl(opened, F_OFD_SETLK, &lock) != 0) {
            const int error = errno;
            ::close(opened);
            if (error == EAGAIN || error == EACCES) {
                return Outcome::Held;
            }
            *why = QStringLiteral("the lock %1 cannot be taken (%2)").arg(path, systemError(error));
            return Outcome::Unusable;
        }
        struct stat named {};
        if (::stat(native.constData(), &named) != 0 || !sameFile(named, info)) {
            ::close(opened);
            continue;
        }
        // Informative only: a full runtime folder must not stop the program.
        const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(opened, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::pwrite(opened, pid.constData(), size_t(pid.size()), 0);
        }
        *fd = opened;
        return Outcome::Claimed;
    }
    *why = QStringLiteral("the lock %1 keeps being replaced").arg(path);
    return Outcome::Unusable;
}

// The holder of the lock file: -1 when none, 0 when held by a process that cannot be told.
qint64 lockHolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return -1;
    }
    flock lock = wholeFile(F_WRLCK);
    qint64 holder = -1;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::fcntl(fd, F_OFD_GETLK, &lock) == 0 &&
        lock.l_type != F_UNLCK) {
        char text[32] = {};
        const ssize_t got = ::pread(fd, text, sizeof(text) - 1, 0);
        holder = got > 0 ? QByteArray(text, int(got)).trimmed().toLongLong() : 0;
        if (holder < 0) {
            holder = 0;
        }
    }
    ::close(fd);
    return holder;
}

sockaddr_un socketAddress(const QByteArray& name, socklen_t* length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Abstract: a leading NUL, then the name; no file, and the kernel frees it at exit.
    const size_t size = qMin(size_t(name.size()), sizeof(address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, name.constData(), size);
    *length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size);
    return address;
}

// The listener on the abstract socket: -1 when none, else its pid (0 when unknown). A
// listener of another user is reported through *stranger.
qint64 socketHolder(const QByteArray& name, bool* stranger = nullptr) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    socklen_t length = 0;
    const sockaddr_un address = socketAddress(name, &length);
    qint64 holder = -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 ||
        errno == EAGAIN || errno == EINPROGRESS) {
        holder = 0;
        ucred peer{};
        socklen_t size = sizeof(peer);
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid > 0) {
            if (peer.uid != ::geteuid()) {
                holder = -1;
                if (stranger) {
                    *stranger = true;
                }
            } else {
                holder = peer.pid;
            }
        }
    }
    ::close(fd);
    return holder;
}

}  // namespace

SingleInstance::SingleInstance(const QString& applicationIdentifier)
    : m_identifier(applicationIdentifier) {}

SingleInstance::~SingleInstance() {
    // Closing drops the lock; the file stays for the next instance to lock.
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
    if (m_socketFd >= 0) {
        ::close(m_socketFd);
    }
}

QString SingleInstance::lockPath(const QString& applicationIdentifier) {
    QString why;
    const QString folder = runtimeFolder(&why);
    return folder.isEmpty() ? QString()
                            : folder + u'/' + applicationIdentifier + QStringLiteral(".lock");
}

QByteArray SingleInstance::socketName(const QString& applicationIdentifier) {
    // Abstract names are shared by the whole network namespace. A user's sessions share
    // one runtime folder, so naming it keeps them one judge, while a session given a
    // runtime folder of its own (a test, a container) is judged apart.
    QByteArray name =
        applicationIdentifier.toUtf8() + ".instance." + QByteArray::number(::geteuid());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        name += '.' + QCryptographicHash::hash(runtime, QCryptographicHash::Sha1).toHex().left(12);
    }
    return name;
}

std::unique_ptr<SingleInstance> SingleInstance::acquire(const QString& applicationIdentifier) {
    std::unique_ptr<SingleInstance> instance(new SingleInstance(applicationIdentifier));
    return instance->claim() ? std::move(instance) : nullptr;
}

bool SingleInstance::claim() {
    // An instance that started while the lock could not be used holds the socket.
    if (socketHolder(socketName(m_identifier)) >= 0) {
        return false;
    }
    QString why;
    const QString folder = runtimeFolder(&why);
    if (!folder.isEmpty()) {
        const QString path = lockPath(m_identifier);
        switch (lockFile(path, &m_lockFd, &why)) {
            case Outcome::Claimed:
                m_judge = Judge::LockFile;
                watchLockFile();
                return true;
            case Outcome::Held:
                return false;
            case Outcome::Unusable:
                break;
        }
    }
    tell(QStringLiteral("%1; the abstract socket @%2 tells whether Lumenswap runs instead")
             .arg(why, QString::fromUtf8(socketName(m_identifier))));
    return claimSocket();
}

bool SingleInstance::claimSocket() {
    const QByteArray name = socketName(m_identifier);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    socklen_t length = 0;
    const sockaddr_un address = socketAddress(name, &length);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
        ::listen(fd, 8) == 0) {
        m_socketFd = fd;
        m_judge = Judge::AbstractSocket;
        // Probes connect and go; their connections are taken and closed.
        if (QCoreApplication::instance()) {
            m_socketNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
            connect(m_socketNotifier, &QSocketNotifier::activated, this, [fd] {
                const int probe = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (probe >= 0) {
                    ::close(probe);
                }
            });
        }
        return true;
    }
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    bool stranger = false;
    if (socketHolder(name, &stranger) >= 0) {
        return false;
    }
    // Nothing can judge: better one run too many than a program that never starts.
    tell(stranger
             ? QStringLiteral("another user holds @%1; running without a single-instance check")
                   .arg(QString::fromUtf8(name))
             : QStringLiteral("@%1 cannot be bound (%2); running without a single-instance check")
                   .arg(QString::fromUtf8(name), systemError(error)));
    m_judge = Judge::None;
    return true;
}

void SingleInstance::watchLockFile() {
    if (!QCoreApplication::instance()) {
        return;
    }
    // The runtime folder may be cleaned under a running instance; inotify says when.
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &SingleInstance::recheck);
    }
    const QString path = lockPath(m_identifier);
    if (!path.isEmpty() && !m_watcher->files().contains(path)) {
        m_watcher->addPath(path);
    }
}

void SingleInstance::recheck() {
    if (m_judge != Judge::LockFile) {
        return;
    }
    const QString path = lockPath(m_identifier);
    struct stat named {};
    struct stat held {};
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
        ::fstat(m_lockFd, &held) == 0 && sameFile(named, held)) {
        watchLockFile();
        return;
    }
    // Ours is gone: lock the file at the path again, or learn that someone else has.
    m_watcher->removePaths(m_watcher->files());
    int fd = -1;
    QString why;
    const Outcome outcome = path.isEmpty() ? Outcome::Unusable : lockFile(path, &fd, &why);
    ::close(m_lockFd);
    m_lockFd = -1;
    if (outcome == Outcome::Claimed) {
        m_lockFd = fd;
        watchLockFile();
        return;
    }
    if (outcome == Outcome::Unusable) {
        if (why.isEmpty()) {
            runtimeFolder(&why);
        }
        tell(QStringLiteral("%1; the abstract socket @%2 tells whether Lumenswap runs instead")
                 .arg(why, QString::fromUtf8(socketName(m_identifier))));
        if (claimSocket()) {
            return;
        }
    }
    tell(QStringLiteral("another instance took over after the lock %1 was removed").arg(path));
    m_judge = Judge::None;
    Q_EMIT lost();
}

namespace {
// -1 when no instance runs, else the holder's pid (0 when it cannot be told).
qint64 holderOf(const QString& applicationIdentifier) {
    const QString path = SingleInstance::lockPath(applicationIdentifier);
    if (!path.isEmpty()) {
        if (const qint64 holder = lockHolder(path); holder >= 0) {
            return holder;
        }
    }
    return socketHolder(SingleInstance::socketName(applicationIdentifier));
}
}  // namespace

bool SingleInstance::isRunning(const QString& applicationIdentifier) {
    return holderOf(applicationIdentifier) >= 0;
}

qint64 SingleInstance::holderPid(const QString& applicationIdentifier) {
    return qMax<qint64>(holderOf(applicationIdentifier), 0);
}
