/*
 * Holds one process-wide table of granted files, keyed by clean path, with the access and the
 * start and stop counts of each. A grant must come first: starting access looks it up, runs the
 * access check and then counts the start. The mutex guards both the table and the replaceable
 * check.
 */
#include "platform/storage/SecurityScope.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <mutex>

#include <unistd.h>

namespace {
struct Entry {
    SecurityScope::Access access = SecurityScope::ReadOnly;
    SecurityScope::Counts counts;
};

struct Registry {
    std::mutex mutex;
    QHash<QString, Entry> entries;  // by clean absolute path
    SecurityScope::AccessCheck check;
};

Registry& registry() {
    // Never deleted, so it can still be used while static objects are being destroyed at exit.
    static Registry* instance = new Registry;
    return *instance;
}

// Different spellings share a key, /a/b/../c and /a/c for instance, but symbolic links are not
// resolved.
QString keyFor(const QUrl& url) {
    if (!url.isLocalFile()) {
        return {};
    }
    const QString path = url.toLocalFile();
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

bool systemAccessCheck(const QString& path, bool write) {
    return ::access(QFile::encodeName(path).constData(), write ? R_OK | W_OK : R_OK) == 0;
}
}  // namespace

void SecurityScope::grant(const QUrl& url, Access access) {
    const QString key = keyFor(url);
    if (key.isEmpty()) {
        return;
    }
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto found = r.entries.find(key);
    if (found == r.entries.end()) {
        r.entries.insert(key, Entry{access, {}});
    } else if (access == ReadWrite) {
        found->access = ReadWrite;
    }
}

bool SecurityScope::startAccessingSecurityScopedResource(const QUrl& url) {
    const QString key = keyFor(url);
    if (key.isEmpty()) {
        return false;
    }
    Registry& r = registry();
    AccessCheck check;
    Access access;
    {
        // Access and check are copied out so that the check runs unlocked; one that called back
        // into this class would otherwise block on the mutex.
        std::lock_guard lock(r.mutex);
        const auto found = r.entries.constFind(key);
        if (found == r.entries.constEnd()) {
            return false;
        }
        access = found->access;
        check = r.check;
    }
    const bool write = access == ReadWrite;
    if (!(check ? check(key, write) : systemAccessCheck(key, write))) {
        return false;
    }
    std::lock_guard lock(r.mutex);
    // Entries are never erased, so this finds the granted one and does not create another.
    ++r.entries[key].counts.starts;
    return true;
}

void SecurityScope::stopAccessingSecurityScopedResource(const QUrl& url) {
    const QString key = keyFor(url);
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto found = r.entries.find(key);
    if (found != r.entries.end() && found->counts.stops < found->counts.starts) {
        ++found->counts.stops;
    }
}

SecurityScope::Counts SecurityScope::counts(const QUrl& url) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // A file that was never granted gives zero counts.
    return r.entries.value(keyFor(url)).counts;
}

void SecurityScope::setAccessCheckForTesting(AccessCheck check) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.check = std::move(check);
}
