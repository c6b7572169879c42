#include "bindings/BookmarkLocation.h"

#include "startup/MVBookmark.h"

namespace BookmarkLocation {

QVariant describe(const QVariant& bookmark, QString (*part)(const QUrl& location)) {
    if (!bookmark.isValid()) {
        return QStringLiteral("");
    }
    if (bookmark.typeId() != QMetaType::QByteArray) {
        return {};
    }
    bool isStale = false;
    const QUrl url = MVBookmark::urlForBookmark(bookmark.toByteArray(), &isStale);
    if (url.isEmpty()) {
        return {};
    }
    return part(url);
}

}  // namespace BookmarkLocation
