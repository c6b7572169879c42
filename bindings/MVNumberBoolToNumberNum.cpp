/*
 * Turns a Boolean reading into 1 or 0, and in reverse a nonzero integer into true, so 2 comes back
 * from a round trip as 1.
 */
#include "bindings/MVNumberBoolToNumberNum.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVNumberBoolToNumberNum)

QVariant MVNumberBoolToNumberNum::transformedValue(const QVariant& value) const {
    return QVariant(ValueReading::boolValue(value) ? 1 : 0);
}

QVariant MVNumberBoolToNumberNum::reverseTransformedValue(const QVariant& value) const {
    return QVariant(ValueReading::longValue(value) != 0);
}
