#pragma once

#include <QByteArray>
#include <QUrl>

// Security-scoped bookmarks of file locations: opaque data an application keeps in its
// settings to reach a user-chosen file again in later runs. Failures give nil (a null
// QByteArray or an empty QUrl). Class methods only; no state.
class MVBookmark {
public:
    // Creation options of the two kinds, and the option every resolution uses.
    static constexpr qint64 readOnlyOptions = 0x1800;
    static constexpr qint64 readWriteOptions = 0x800;
    static constexpr qint64 resolutionOptions = 0x400;

    static QByteArray bookmarkForURL_RO(const QUrl& url);
    static QByteArray bookmarkForURL_RW(const QUrl& url);
    // isStale (may be null) is set to false first, then to whether the bookmark should be
    // made again because the file was renamed or moved within its folder.
    static QUrl urlForBookmark(const QByteArray& data, bool* isStale);

    static QByteArray docBookmarkForURL_RO(const QUrl& url, const QUrl& docUrl);
    static QByteArray docBookmarkForURL_RW(const QUrl& url, const QUrl& docUrl);
    static QUrl urlForDocBookmark(const QByteArray& data, const QUrl& docUrl, bool* isStale);
};
