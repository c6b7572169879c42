/*
 * Reduces a number to a flag: 7 and -5 both give 1.
 */
#include "bindings/MV1IfNot0.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MV1IfNot0)

QVariant MV1IfNot0::transformedValue(const QVariant& value) const {
    return QVariant(ValueReading::intValue(value) != 0 ? 1 : 0);
}
