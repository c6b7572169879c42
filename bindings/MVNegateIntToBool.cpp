/*
 * Maps 0 to true and other integers to false; the round trip normalizes, so 5 becomes false and
 * then 1.
 */
#include "bindings/MVNegateIntToBool.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVNegateIntToBool)

QVariant MVNegateIntToBool::transformedValue(const QVariant& value) const {
    return QVariant(ValueReading::intValue(value) == 0);
}

QVariant MVNegateIntToBool::reverseTransformedValue(const QVariant& value) const {
    return QVariant(ValueReading::boolValue(value) ? 0 : 1);
}
