/*
 * Turns file URLs into bookmark data and back by handing each call to FileBookmark with the
 * options for its kind. The doc variants also pass a document URL, and give a null or empty result
 * themselves when that URL is empty.
 */
#include "startup/MVBookmark.h"

#include "platform/storage/FileBookmark.h"

// The header spells the options as plain numbers, so these checks stop the build if FileBookmark's
// values differ: 0x1800 must be the 0x800 of the read-write kind plus the read-only flag.
static_assert(MVBookmark::readOnlyOptions ==
              (FileBookmark::CreationWithSecurityScope |
               FileBookmark::CreationSecurityScopeAllowOnlyReadAccess));
static_assert(MVBookmark::readWriteOptions == FileBookmark::CreationWithSecurityScope);
static_assert(MVBookmark::resolutionOptions == FileBookmark::ResolutionWithSecurityScope);

QByteArray MVBookmark::bookmarkForURL_RO(const QUrl& url) {
    return FileBookmark::dataForUrl(url, readOnlyOptions);
}

QByteArray MVBookmark::bookmarkForURL_RW(const QUrl& url) {
    return FileBookmark::dataForUrl(url, readWriteOptions);
}

QUrl MVBookmark::urlForBookmark(const QByteArray& data, bool* isStale) {
    return FileBookmark::resolveData(data, resolutionOptions, QUrl(), isStale);
}

QByteArray MVBookmark::docBookmarkForURL_RO(const QUrl& url, const QUrl& docUrl) {
    return docUrl.isEmpty() ? QByteArray() : FileBookmark::dataForUrl(url, readOnlyOptions, docUrl);
}

QByteArray MVBookmark::docBookmarkForURL_RW(const QUrl& url, const QUrl& docUrl) {
    return docUrl.isEmpty() ? QByteArray()
                            : FileBookmark::dataForUrl(url, readWriteOptions, docUrl);
}

QUrl MVBookmark::urlForDocBookmark(const QByteArray& data, const QUrl& docUrl, bool* isStale) {
    // Cleared here because an empty docUrl returns without reaching resolveData, which would leave
    // the caller's flag unset.
    if (isStale) {
        *isStale = false;
    }
    return docUrl.isEmpty() ? QUrl()
                            : FileBookmark::resolveData(data, resolutionOptions, docUrl, isStale);
}
