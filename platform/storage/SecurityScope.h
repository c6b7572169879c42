#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Access to files reached through security-scoped bookmarks. Resolving such a bookmark
// grants its file a scope for the run (read-only or read-write, as the bookmark was made);
// starting access then checks that the file can be read, and written for a read-write
// scope, and every successful start is counted until it is stopped.
class SecurityScope {
public:
    enum Access { ReadOnly, ReadWrite };

    // Called when a bookmark resolves; a read-write grant outranks a read-only one.
    static void grant(const QUrl& url, Access access);

    // False for a URL that no resolved bookmark granted, or that cannot be accessed as the
    // grant says (the file was removed, or the user may not read or write it).
    static bool startAccessingSecurityScopedResource(const QUrl& url);
    // Ends one successful start; a stop without a start is ignored.
    static void stopAccessingSecurityScopedResource(const QUrl& url);

    // Successful starts and matched stops of the file during this run.
    struct Counts {
        int starts = 0;
        int stops = 0;
    };
    static Counts counts(const QUrl& url);

    // Tests replace the access(2) check; an empty function restores it.
    using AccessCheck = std::function<bool(const QString& path, bool write)>;
    static void setAccessCheckForTesting(AccessCheck check);
};
