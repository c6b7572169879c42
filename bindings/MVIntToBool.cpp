/*
 * Reads an integer as a Boolean and back; the round trip normalizes, so 5 becomes true and then 1.
 */
#include "bindings/MVIntToBool.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVIntToBool)

QVariant MVIntToBool::transformedValue(const QVariant& value) const {
    return QVariant(ValueReading::intValue(value) != 0);
}

QVariant MVIntToBool::reverseTransformedValue(const QVariant& value) const {
    return QVariant(ValueReading::boolValue(value) ? 1 : 0);
}
