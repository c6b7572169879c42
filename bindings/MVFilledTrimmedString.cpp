#include "bindings/MVFilledTrimmedString.h"

#include "bindings/MVStringUtils.h"
#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVFilledTrimmedString)

// Only strings are read; anything else counts as no text.
QVariant MVFilledTrimmedString::transformedValue(const QVariant& value) const {
    const QString text = ValueReading::isString(value) ? value.toString() : QString();
    return QVariant(!MVStringUtils::trimLateralSpace(text).isEmpty());
}
