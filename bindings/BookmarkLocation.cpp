#include "bindings/BookmarkLocation.h"

#include "platform/storage/FileBookmark.h"

namespace BookmarkLocation {

QVariant describe(const QVariant& bookmark, QString (*part)(const QUrl& location)) {
    if (!bookmark.isValid()) {
        return QStringLiteral("");
    }
    if (bookmark.typeId() != QMetaType::QByteArray) {
        return {};
    }
    bool isStale = false;
    // With the security-scope option, as every bookmark the framework keeps is resolved.
    const QUrl url = FileBookmark::resolveData(
        bookmark.toByteArray(), FileBookmark::ResolutionWithSecurityScope, QUrl(), &isStale);
    if (url.isEmpty()) {
        return {};
    }
    return part(url);
}

}  // namespace BookmarkLocation
