/*
 * Supplies the last path segment as the part that BookmarkLocation::describe extracts once the
 * bookmark resolves; a path ending in a slash gives an empty name.
 */
#include "bindings/MVNameFromBookmark.h"

#include "bindings/BookmarkLocation.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVNameFromBookmark)

QVariant MVNameFromBookmark::transformedValue(const QVariant& value) const {
    return BookmarkLocation::describe(value,
                                      [](const QUrl& location) { return location.fileName(); });
}

int MVNameFromBookmark::transformedValueClass() const {
    return QMetaType::QString;
}
