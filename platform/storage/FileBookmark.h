#pragma once

#include <QByteArray>
#include <QUrl>

// Bookmark data for a file or folder: a small versioned property list holding its path,
// its device and inode, the creation options and, for a bookmark made relative to a
// document, its location from the document's folder. Resolution finds the file at its
// path or, when it was renamed or moved within its folder, by its inode, and reports the
// bookmark stale then. The data may come back damaged or hostile (it is kept in the
// user's settings): anything not exactly in this form resolves to nothing.
class FileBookmark {
public:
    enum CreationOption : qint64 {
        CreationWithSecurityScope = 0x800,
        CreationSecurityScopeAllowOnlyReadAccess = 0x1000,
    };
    enum ResolutionOption : qint64 {
        ResolutionWithSecurityScope = 0x400,
    };

    // A null QByteArray when the URL is not a local file that exists, the options are not
    // a security-scope kind, the relative document does not exist, or the path cannot be
    // written in a property list.
    static QByteArray dataForUrl(const QUrl& url, qint64 options, const QUrl& relativeTo = {});

    // An empty QUrl when the data does not resolve. Resolving with the security-scope option
    // grants the file its scope for this run (see SecurityScope). A bookmark made relative
    // to a document resolves only with a document URL.
    static QUrl resolveData(const QByteArray& data, qint64 options, const QUrl& relativeTo,
                            bool* isStale);

    // Larger data is refused before it is parsed; a real bookmark is a few hundred bytes.
    static constexpr qsizetype MaxDataBytes = 16 * 1024;
};
