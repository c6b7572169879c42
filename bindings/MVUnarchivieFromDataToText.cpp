/*
 * Passes byte arrays to TypedStreamReader and maps a null text to nil, while an archive of an
 * empty string still gives an empty string.
 */
#include "bindings/MVUnarchivieFromDataToText.h"

#include "platform/plist/TypedStreamReader.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVUnarchivieFromDataToText)

QVariant MVUnarchivieFromDataToText::transformedValue(const QVariant& value) const {
    if (value.metaType().id() != QMetaType::QByteArray) {
        return {};
    }
    const QString text = TypedStreamReader::attributedStringText(value.toByteArray());
    return text.isNull() ? QVariant() : QVariant(text);
}
