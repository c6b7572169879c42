#include "bindings/MVPathFromBookmark.h"

#include "startup/MVBookmark.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVPathFromBookmark)

QVariant MVPathFromBookmark::transformedValue(const QVariant& value) const {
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
    return url.toLocalFile();
}

int MVPathFromBookmark::transformedValueClass() const {
    return QMetaType::QString;
}
