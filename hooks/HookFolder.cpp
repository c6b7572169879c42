#include "hooks/HookFolder.h"

#include "platform/core/Descriptor.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HookFolder {

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why no one but `owner` (or root, when allowed) could have changed what st describes; empty
// when that holds.
QString writableByOthers(const struct stat& st, bool rootMayOwn) {
    const uid_t user = ::geteuid();
    if (st.st_uid != user && !(rootMayOwn && st.st_uid == 0)) {
        return QStringLiteral("is owned by someone else (user %1)").arg(st.st_uid);
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        return QStringLiteral("is writable by others (mode %1)")
            .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    }
    return {};
}

// A folder checked by the descriptor it was opened with, so what is checked is what is read.
QString checkFolder(int fd, bool rootMayOwn) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return QStringLiteral("cannot be read (%1)").arg(systemError(errno));
    }
    return writableByOthers(st, rootMayOwn);
}

// The folder a link leads into must be one only its owner changes: else the file could be
// swapped between the check and the start.
QString checkLinkTarget(int fd, QString* program) {
    char target[PATH_MAX + 1];
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(self.constData(), target, PATH_MAX);
    if (length <= 0) {
        return QStringLiteral("is a link whose file cannot be named (%1)")
            .arg(systemError(length < 0 ? errno : ENOENT));
    }
    const QString resolved = QFile::decodeName(QByteArray(target, length));
    const QString parent = resolved.left(qMax(qsizetype(1), resolved.lastIndexOf(u'/')));
    const Descriptor folder(
        ::open(QFile::encodeName(parent).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        return QStringLiteral("is a link into %1, which cannot be read (%2)")
            .arg(parent, systemError(errno));
    }
    const QString why = checkFolder(folder.get(), true);
    if (!why.isEmpty()) {
        return QStringLiteral("is a link into %1, which %2").arg(parent, why);
    }
    *program = resolved;
    return {};
}

Hook check(int folderFd, const QString& folder, const QByteArray& name) {
    Hook hook;
    hook.name = QFile::decodeName(name);
    hook.path = folder + u'/' + hook.name;
    const auto refuse = [&hook](const QString& why, bool unsafe) {
        hook.refusal = why;
        hook.unsafe = unsafe;
        hook.program.clear();
        return hook;
    };
    // O_PATH: nothing is opened for reading, so a FIFO cannot block and a hook needs no read
    // permission; the link itself is looked at first, then what it leads to.
    const Descriptor entry(::openat(folderFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!entry.valid() || ::fstat(entry.get(), &st) != 0) {
        return refuse(QStringLiteral("cannot be read (%1)").arg(systemError(errno)), false);
    }
    hook.program = hook.path;
    Descriptor target;
    if (S_ISLNK(st.st_mode)) {
        target.reset(::openat(folderFd, name.constData(), O_PATH | O_CLOEXEC));
        if (!target.valid() || ::fstat(target.get(), &st) != 0) {
            return refuse(QStringLiteral("is a link to nothing (%1)").arg(systemError(errno)),
                          false);
        }
    }
    if (S_ISDIR(st.st_mode)) {
        return refuse(QStringLiteral("is a folder"), false);
    }
    if (!S_ISREG(st.st_mode)) {
        return refuse(QStringLiteral("is not a regular file"), false);
    }
    if (const QString why = writableByOthers(st, false); !why.isEmpty()) {
        return refuse(why, true);
    }
    if (!(st.st_mode & S_IXUSR)) {
        return refuse(QStringLiteral("is not executable"), false);
    }
    if (target.valid()) {
        if (const QString why = checkLinkTarget(target.get(), &hook.program); !why.isEmpty()) {
            return refuse(why, true);
        }
    }
    return hook;
}

// Hidden files and editors' backups are not hooks, and are not worth a line of their own.
bool isLeftOut(const QByteArray& name) {
    return name.startsWith('.') || name.endsWith('~');
}

}  // namespace

QString path(bool dark) {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome)) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return dataHome +
           (dark ? QStringLiteral("/lumenswap/dark.d") : QStringLiteral("/lumenswap/light.d"));
}

Listing list(bool dark) {
    return listFolder(path(dark));
}

Listing listFolder(const QString& folder) {
    Listing listing;
    listing.folder = folder;
    const QByteArray encoded = QFile::encodeName(folder);
    Descriptor handle(::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!handle.valid()) {
        const int error = errno;
        listing.exists = error != ENOENT;
        if (listing.exists) {
            listing.refusal = error == ELOOP || error == ENOTDIR
                                  ? QStringLiteral("is not a folder (a link is not followed)")
                                  : QStringLiteral("cannot be read (%1)").arg(systemError(error));
        }
        return listing;
    }
    listing.exists = true;
    // The folder above holds the folder's name: whoever can write it can put another there.
    const Descriptor above(::openat(handle.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!above.valid()) {
        listing.refusal =
            QStringLiteral("is in a folder that cannot be read (%1)").arg(systemError(errno));
        return listing;
    }
    if (QString why = checkFolder(handle.get(), false); !why.isEmpty()) {
        listing.refusal = why;
        return listing;
    }
    if (QString why = checkFolder(above.get(), false); !why.isEmpty()) {
        listing.refusal = QStringLiteral("is in a folder that %1").arg(why);
        return listing;
    }
    const int readFd = ::dup(handle.get());
    DIR* entries = readFd >= 0 ? ::fdopendir(readFd) : nullptr;
    if (!entries) {
        if (readFd >= 0) {
            ::close(readFd);
        }
        listing.refusal = QStringLiteral("cannot be read (%1)").arg(systemError(errno));
        return listing;
    }
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (!isLeftOut(name)) {
            names.push_back(name);
        }
    }
    ::closedir(entries);
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        listing.hooks.push_back(check(handle.get(), folder, name));
    }
    return listing;
}

}  // namespace HookFolder
