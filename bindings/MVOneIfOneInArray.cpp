/*
 * Tells collections of several elements from smaller ones: a count of 1 gives 0, a count of 2
 * gives 1.
 */
#include "bindings/MVOneIfOneInArray.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVOneIfOneInArray)

QVariant MVOneIfOneInArray::transformedValue(const QVariant& value) const {
    return QVariant(ValueReading::count(value) > 1 ? 1 : 0);
}

QVariant MVOneIfOneInArray::reverseTransformedValue(const QVariant&) const {
    return QVariant(QVariantList());
}
