#include "bindings/MVEmptyTrimmedString.h"

#include "bindings/MVStringUtils.h"
#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVEmptyTrimmedString)

// Only strings are read; anything else counts as no text.
QVariant MVEmptyTrimmedString::transformedValue(const QVariant& value) const {
    const QString text = ValueReading::isString(value) ? value.toString() : QString();
    return QVariant(MVStringUtils::trimLateralSpace(text).isEmpty());
}
