/*
 * Reads, replaces and removes single files with checks on what a path really names. Reading looks
 * at the file, opens it, compares the two and reads up to a bound. Writing fills a locked
 * temporary file beside the target, syncs it and renames it over the target, so a reader finds the
 * old content or the new, not a part. A write cut short leaves its temporary behind;
 * removeInterruptedWrites() finds such files by name and uses the same lock to tell them from
 * writes in progress.
 */
#include "platform/core/SafeFile.h"

#include "platform/core/Descriptor.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

constexpr int kTemporarySuffixLength = 6;  // mkostemp's XXXXXX

QString systemError(int error) {
    const QString text = QString::fromLocal8Bit(std::strerror(error));
    // Like a full disk, but the limit is the process's own (ulimit -f), not the disk's.
    return error == EFBIG ? text + QStringLiteral(
                                       ": the file-size limit this program runs under "
                                       "was reached")
                          : text;
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QStringLiteral("a folder");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("a FIFO");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("a device");
    }
    if (S_ISLNK(mode)) {
        return QStringLiteral("a symbolic link");
    }
    return QStringLiteral("not a regular file");
}

QString notRegular(mode_t mode) {
    return QStringLiteral("is %1, not a regular file").arg(kindOf(mode));
}

// With error 0 the reason stands alone; otherwise the system's text follows in brackets.
WriteResult failure(const QString& reason, int error = 0) {
    return {false, error ? reason + QStringLiteral(" (") + systemError(error) + u')' : reason,
            error};
}

// mkdir -p with mode 0700 for the folders it makes.
bool makeFolders(const QByteArray& folder, int* error) {
    struct stat info {};
    // stat follows links, so a link to a folder counts as the folder.
    if (::stat(folder.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return true;
        }
        *error = ENOTDIR;
        return false;
    }
    const qsizetype slash = folder.lastIndexOf('/');
    // Parents come first: for "/a/b/c" with only "/a" there, the call for "/a/b" makes it before
    // "c" is made. A slash at position 0 ends the recursion at the root.
    if (slash > 0 && !makeFolders(folder.left(slash), error)) {
        return false;
    }
    // EEXIST means something made the name since the stat above, so it is not an error.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        *error = errno;
        return false;
    }
    return true;
}

bool writeAll(int fd, const QByteArray& data, int* error) {
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            *error = errno;
            return false;
        }
        // write may take only part of the data; the loop goes on from where it stopped.
        next += written;
        left -= written;
    }
    return true;
}

}  // namespace

ReadResult readRegularFile(const QString& path, qint64 maxBytes, Links links) {
    ReadResult result;
    const QByteArray native = QFile::encodeName(path);
    // Look before opening: opening a device or a FIFO can block or have effects of its own.
    struct stat before {};
    // With Links::Refuse, lstat sees the link itself, which then fails the regular-file test
    // below.
    const int looked = links == Links::Refuse ? ::lstat(native.constData(), &before)
                                              : ::stat(native.constData(), &before);
    if (looked != 0) {
        result.status = errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
        result.reason = QStringLiteral("cannot be read (%1)").arg(systemError(errno));
        return result;
    }
    if (!S_ISREG(before.st_mode)) {
        result.status = ReadResult::Refused;
        result.reason = notRegular(before.st_mode);
        return result;
    }
    if (before.st_size > maxBytes) {
        result.status = ReadResult::Refused;
        result.reason = QStringLiteral("is larger than %1 bytes").arg(maxBytes);
        return result;
    }
    // The file may be swapped after the look above: O_NONBLOCK keeps the open from waiting on a
    // FIFO, O_NOCTTY keeps a terminal from becoming the controlling one, and O_NOFOLLOW makes a
    // new link fail.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    Descriptor fd(::open(native.constData(), flags));
    if (!fd.valid()) {
        result.status = errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
        result.reason = QStringLiteral("cannot be read (%1)").arg(systemError(errno));
        return result;
    }
    // What was opened must be what was looked at: a swap in between is refused.
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_dev != before.st_dev || opened.st_ino != before.st_ino) {
        result.status = ReadResult::Refused;
        result.reason = S_ISREG(opened.st_mode) ? QStringLiteral("changed while it was opened")
                                                : notRegular(opened.st_mode);
        return result;
    }
    // Read at most one byte past the bound, so a file that grows is refused too.
    QByteArray data;
    // The extra byte lets a file of unchanged size reach its end without growing the buffer: 100
    // bytes get a buffer of 101, and the next read returns 0.
    data.resize(qsizetype(qMin<qint64>(opened.st_size, maxBytes)) + 1);
    qsizetype total = 0;
    for (;;) {
        if (total == data.size()) {
            // A full buffer is either past the bound or has to grow. With maxBytes 1000 and 101
            // bytes read, it grows to 1001, the smaller of 1001 and 4298; if that fills too, the
            // file is too large.
            if (total > maxBytes) {
                result.status = ReadResult::Refused;
                result.reason = QStringLiteral("is larger than %1 bytes").arg(maxBytes);
                return result;
            }
            data.resize(qsizetype(qMin<qint64>(maxBytes + 1, qint64(total) * 2 + 4096)));
        }
        const ssize_t got = ::read(fd.get(), data.data() + total, size_t(data.size() - total));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = ReadResult::Failed;
            result.reason = QStringLiteral("cannot be read (%1)").arg(systemError(errno));
            return result;
        }
        if (got == 0) {
            break;
        }
        total += got;
    }
    data.truncate(total);
    result.status = ReadResult::Ok;
    result.data = std::move(data);
    return result;
}

// Failures before the rename leave the old file in place. The last two come after it: the result
// says failure, but the new content already has the name.
WriteResult writeFileAtomically(const QString& path, const QByteArray& data, mode_t mode) {
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    int error = 0;
    if (!makeFolders(folder, &error)) {
        return failure(QStringLiteral("cannot be written: its folder cannot be made"), error);
    }
    // Kept open to the end: the check, the rename, the clean-up and the last sync all go through
    // this one folder descriptor.
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) {
        return failure(QStringLiteral("cannot be written: its folder cannot be opened"), errno);
    }
    struct stat existing {};
    // A target that does not exist skips these checks and is created by the rename.
    if (::fstatat(dir.get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(existing.st_mode)) {
            const QString target = info.symLinkTarget();
            return failure(
                QStringLiteral("is a symbolic link%1; it was left as it is, not written through")
                    .arg(target.isEmpty() ? QString() : QStringLiteral(" to ") + target));
        }
        if (!S_ISREG(existing.st_mode)) {
            return failure(notRegular(existing.st_mode));
        }
    }

    // Made in the target's folder because a rename cannot cross file systems. mkostemp writes the
    // chosen name into this buffer, which is why it is not const.
    QByteArray temporary = QFile::encodeName(info.absoluteFilePath()) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid()) {
        return failure(QStringLiteral("cannot be written: no file can be made beside it"), errno);
    }
    const QByteArray temporaryName = temporary.mid(temporary.lastIndexOf('/') + 1);
    // The cause is passed by value, so errno is saved before unlinkat can change it.
    const auto abandon = [&](const QString& reason, int cause) {
        ::unlinkat(dir.get(), temporaryName.constData(), 0);
        return failure(reason, cause);
    };
    // Held until the rename, so a clean-up at another start leaves this file alone.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        return abandon(QStringLiteral("cannot be written: its new copy cannot be locked"), errno);
    }
    // mkostemp creates the file with mode 0600; fchmod sets exactly the mode asked for, which the
    // umask does not reduce.
    if (::fchmod(file.get(), mode) != 0) {
        return abandon(QStringLiteral("cannot be written: its permissions cannot be set"), errno);
    }
    if (!writeAll(file.get(), data, &error)) {
        return abandon(QStringLiteral("cannot be written"), error);
    }
    // Synced before the rename, so that after a crash the name does not lead to content that had
    // not reached the disk.
    if (::fsync(file.get()) != 0) {
        return abandon(QStringLiteral("cannot be written to disk"), errno);
    }
    if (::renameat(dir.get(), temporaryName.constData(), dir.get(), name.constData()) != 0) {
        return abandon(QStringLiteral("cannot be replaced"), errno);
    }
    // The temporary name is gone after the rename, so failures from here on have nothing to
    // unlink. Closing also releases the lock.
    if (file.close() != 0) {
        return failure(QStringLiteral("was replaced, but closing it failed"), errno);
    }
    // The rename is a change to the folder, and syncing the folder makes it last through a crash.
    if (::fsync(dir.get()) != 0) {
        return failure(QStringLiteral("was replaced, but its folder cannot be synced"), errno);
    }
    return {true, {}, 0};
}

WriteResult removeFile(const QString& path) {
    const QFileInfo info(path);
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    if (::unlink(native.constData()) != 0) {
        // A file that is already gone counts as removed, so removing twice succeeds.
        if (errno == ENOENT) {
            return {true, {}, 0};
        }
        return failure(QStringLiteral("cannot be removed"), errno);
    }
    Descriptor dir(::open(QFile::encodeName(info.absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid() || ::fsync(dir.get()) != 0) {
        return failure(QStringLiteral("was removed, but its folder cannot be synced"), errno);
    }
    return {true, {}, 0};
}

bool isTemporaryName(const QString& name, const QString& fileName) {
    // For "settings.conf" (13 characters) the name must have 20: the file name, a dot and six
    // letters or digits, as in "settings.conf.a1B2c3". The length check also keeps the loop below
    // inside the suffix.
    if (name.size() != fileName.size() + 1 + kTemporarySuffixLength ||
        !name.startsWith(fileName + u'.')) {
        return false;
    }
    for (qsizetype i = fileName.size() + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) {
            return false;
        }
    }
    return true;
}

// Returns how many files it removed; a folder that cannot be opened gives 0. Candidates that
// cannot be checked or locked are left alone.
int removeInterruptedWrites(const QString& path) {
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    Descriptor dir(::open(QFile::encodeName(info.absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) {
        return 0;
    }
    // Names are collected first, because removing entries while readdir walks the folder can
    // change what it returns.
    QStringList candidates;
    // closedir closes the descriptor it was given, so it gets a duplicate; dir is still needed
    // below.
    if (DIR* listing = ::fdopendir(::dup(dir.get()))) {
        while (const dirent* entry = ::readdir(listing)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (isTemporaryName(name, fileName)) {
                candidates.append(name);
            }
        }
        ::closedir(listing);
    }
    int removed = 0;
    for (const QString& candidate : candidates) {
        const QByteArray name = QFile::encodeName(candidate);
        Descriptor file(::openat(dir.get(), name.constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat opened {};
        // Only regular files owned by the effective user are removed; a matching name alone is not
        // enough.
        if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != ::geteuid()) {
            continue;
        }
        // A writer holds its temporary locked until it renames it.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        struct stat named {};
        // The name must still lead to the locked file. If a writer renamed its temporary between
        // the open and the lock, this descriptor now belongs to the finished target, and the old
        // name is missing or names another file.
        if (::fstatat(dir.get(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == opened.st_ino && named.st_dev == opened.st_dev &&
            ::unlinkat(dir.get(), name.constData(), 0) == 0) {
            ++removed;
        }
    }
    // One sync after the loop covers all the removals.
    if (removed > 0) {
        ::fsync(dir.get());
    }
    return removed;
}

}  // namespace SafeFile
