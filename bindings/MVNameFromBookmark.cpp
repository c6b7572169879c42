#include "bindings/MVNameFromBookmark.h"

#include "startup/MVBookmark.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVNameFromBookmark)

QVariant MVNameFromBookmark::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return QStringLiteral("");
    }
    if (value.typeId() != QMetaType::QByteArray) {
        return {};
    }
    bool isStale = false;
    const QUrl url = MVBookmark::urlForBookmark(value.toByteArray(), &isStale);
    if (url.isEmpty()) {
        return {};
    }
    return url.fileName();
}

int MVNameFromBookmark::transformedValueClass() const {
    return QMetaType::QString;
}
