/*
 * Makes bookmark data from a local file's URL and turns such data back into a URL. Creation stats
 * the file and stores its clean path, device, inode and options as an XML property list.
 * Resolution parses that strictly, tries the candidate paths in order, and scans their folders for
 * the recorded identity only when none of the paths can be examined. With the security-scope
 * option it ends by granting the file in SecurityScope, where a later start of access looks for
 * the grant.
 */
#include "platform/storage/FileBookmark.h"

#include "platform/plist/PropertyList.h"
#include "platform/storage/SecurityScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

#include <optional>

#include <sys/stat.h>

namespace {
const QString kFormatKey = QStringLiteral("LumenswapBookmark");
constexpr qlonglong kFormatVersion = 1;
const QString kPathKey = QStringLiteral("Path");
const QString kDeviceKey = QStringLiteral("Device");
const QString kInodeKey = QStringLiteral("Inode");
const QString kOptionsKey = QStringLiteral("Options");
const QString kRelativeKey = QStringLiteral("RelativePath");

// Creation and parsing compare options with these two whole values, 0x800 and 0x1800, so the
// read-only bit 0x1000 alone, or any extra bit, is refused.
constexpr qint64 kReadWrite = FileBookmark::CreationWithSecurityScope;
constexpr qint64 kReadOnly = FileBookmark::CreationWithSecurityScope |
                             FileBookmark::CreationSecurityScopeAllowOnlyReadAccess;

// Both numbers are needed, because an inode number is unique only within its own file system.
struct Identity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const Identity& other) const {
        return device == other.device && inode == other.inode;
    }
};

// stat() follows symbolic links, so a link has the identity of its target and a dangling link has
// none. Any failure gives nullopt, not just a missing file.
std::optional<Identity> identityOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return Identity{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

// A clean absolute path of a local-file URL, or a null string.
QString localPath(const QUrl& url) {
    if (!url.isValid() || !url.isLocalFile()) {
        return {};
    }
    const QString path = url.toLocalFile();
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// Values up to LLONG_MAX are stored signed and larger ones unsigned, the two types readInteger()
// accepts, so a large device or inode number keeps its value.
QVariant integer(quint64 value) {
    return value <= quint64(LLONG_MAX) ? QVariant(qlonglong(value)) : QVariant(qulonglong(value));
}

// Goes by the stored type and converts nothing: text such as "1", a double or a negative number
// gives nullopt.
std::optional<quint64> readInteger(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::LongLong: {
            const qlonglong v = value.toLongLong();
            return v < 0 ? std::nullopt : std::optional<quint64>(quint64(v));
        }
        case QMetaType::ULongLong:
            return value.toULongLong();
        default:
            return std::nullopt;
    }
}

std::optional<QString> readString(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

struct Record {
    QString path;
    Identity identity;
    qint64 options = 0;
    QString relative;  // null when not relative to a document
};

std::optional<Record> parse(const QByteArray& data) {
    if (data.isEmpty() || data.size() > FileBookmark::MaxDataBytes) {
        return std::nullopt;
    }
    const QVariant root = PropertyList::read(data);
    if (root.typeId() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariantMap map = root.toMap();
    const auto version = readInteger(map.value(kFormatKey));
    const auto path = readString(map.value(kPathKey));
    const auto device = readInteger(map.value(kDeviceKey));
    const auto inode = readInteger(map.value(kInodeKey));
    const auto options = readInteger(map.value(kOptionsKey));
    if (!version || *version != kFormatVersion || !path || !device || !inode || !options) {
        return std::nullopt;
    }
    // dataForUrl() stores only clean absolute paths, so a path such as /a/../b, which cleans to
    // /b, is not one it wrote and is refused.
    if (path->isEmpty() || !QDir::isAbsolutePath(*path) || QDir::cleanPath(*path) != *path) {
        return std::nullopt;
    }
    if (*options != quint64(kReadWrite) && *options != quint64(kReadOnly)) {
        return std::nullopt;
    }
    Record record{*path, {*device, *inode}, qint64(*options), {}};
    // The key is optional, and without it the field stays null, which is how resolveData() tells
    // the two kinds apart. A malformed value fails the whole record instead of falling back to the
    // absolute path.
    if (map.contains(kRelativeKey)) {
        const auto relative = readString(map.value(kRelativeKey));
        if (!relative || relative->isEmpty() || QDir::isAbsolutePath(*relative)) {
            return std::nullopt;
        }
        record.relative = *relative;
    }
    return record;
}

// The entry of a folder that is the file of that identity, or a null string.
QString findInFolder(const QString& folder, const Identity& identity) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString candidate = dir.filePath(name);
        // An entry that cannot be examined yields nullopt, which never equals an identity, so it
        // is passed over.
        if (identityOf(candidate) == identity) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}
}  // namespace

QByteArray FileBookmark::dataForUrl(const QUrl& url, qint64 options, const QUrl& relativeTo) {
    const QString path = localPath(url);
    if (path.isEmpty() || (options != kReadWrite && options != kReadOnly)) {
        return {};
    }
    const auto identity = identityOf(path);
    if (!identity) {
        return {};
    }
    QVariantMap map{
        {kFormatKey, kFormatVersion},
        {kPathKey, path},
        {kDeviceKey, integer(identity->device)},
        {kInodeKey, integer(identity->inode)},
        {kOptionsKey, qlonglong(options)},
    };
    if (!relativeTo.isEmpty()) {
        const QString document = localPath(relativeTo);
        if (document.isEmpty() || !identityOf(document)) {
            return {};
        }
        // For a document /a/docs/d and a file /a/img/p this gives ../img/p. An empty result is
        // stored as ".", because parse() refuses empty text.
        const QString relative = QDir(folderOf(document)).relativeFilePath(path);
        map.insert(kRelativeKey, relative.isEmpty() ? QStringLiteral(".") : relative);
    }
    return PropertyList::writeXml(map);
}

QUrl FileBookmark::resolveData(const QByteArray& data, qint64 options, const QUrl& relativeTo,
                               bool* isStale) {
    if (isStale) {
        *isStale = false;
    }
    const auto record = parse(data);
    if (!record) {
        return {};
    }
    QStringList candidates;
    // The place relative to the document is tried before the recorded path, so a document moved
    // together with its files finds the one that moved with it.
    if (!record->relative.isNull()) {
        const QString document = localPath(relativeTo);
        if (document.isEmpty()) {
            return {};
        }
        candidates.append(QDir::cleanPath(QDir(folderOf(document)).filePath(record->relative)));
    }
    if (!candidates.contains(record->path)) {
        candidates.append(record->path);
    }

    QString found;
    bool stale = false;
    for (const QString& candidate : candidates) {
        if (const auto identity = identityOf(candidate)) {
            found = candidate;
            // Something else now stands at the path (say, a file saved by replacing it):
            // the file is the right one, the recorded identity is not.
            stale = !(*identity == record->identity);
            break;
        }
    }
    if (found.isEmpty()) {
        for (const QString& candidate : candidates) {
            // A file renamed from /a/x to /a/y is found here by scanning /a for its device and
            // inode; the recorded path no longer fits, so the data counts as stale.
            found = findInFolder(folderOf(candidate), record->identity);
            if (!found.isEmpty()) {
                stale = true;
                break;
            }
        }
    }
    if (found.isEmpty()) {
        return {};
    }
    const QUrl url = QUrl::fromLocalFile(found);
    // The access granted comes from the options recorded at creation, not from the caller's:
    // 0x1800 gives ReadOnly, 0x800 gives ReadWrite.
    if (options & ResolutionWithSecurityScope) {
        SecurityScope::grant(url, record->options & CreationSecurityScopeAllowOnlyReadAccess
                                      ? SecurityScope::ReadOnly
                                      : SecurityScope::ReadWrite);
    }
    if (isStale) {
        *isStale = stale;
    }
    return url;
}
