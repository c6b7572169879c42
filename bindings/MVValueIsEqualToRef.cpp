/*
 * Compares a number with the stored reference, and in reverse hands that reference out.
 */
#include "bindings/MVValueIsEqualToRef.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVValueIsEqualToRef)

QVariant MVValueIsEqualToRef::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return {};
    }
    // Only the input is narrowed; the comparison is done in 32 bits, so a reference of 70000
    // matches no input.
    const int32_t narrowed = ValueReading::shortValue(value);
    return QVariant(static_cast<int>(narrowed == myRefValue ? 1 : 0));
}

QVariant MVValueIsEqualToRef::reverseTransformedValue(const QVariant& value) const {
    if (!ValueReading::boolValue(value)) {
        return {};
    }
    return QVariant(static_cast<int>(myRefValue));
}
