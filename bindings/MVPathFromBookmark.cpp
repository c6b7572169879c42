/*
 * Supplies the local file path as the part that BookmarkLocation::describe extracts once the
 * bookmark resolves; a URL that is not a local file gives an empty path.
 */
#include "bindings/MVPathFromBookmark.h"

#include "bindings/BookmarkLocation.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVPathFromBookmark)

QVariant MVPathFromBookmark::transformedValue(const QVariant& value) const {
    return BookmarkLocation::describe(value,
                                      [](const QUrl& location) { return location.toLocalFile(); });
}

int MVPathFromBookmark::transformedValueClass() const {
    return QMetaType::QString;
}
