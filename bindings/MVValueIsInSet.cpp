#include "bindings/MVValueIsInSet.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVValueIsInSet)

QVariant MVValueIsInSet::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return {};
    }
    return QVariant(ValueReading::containsObject(myRefSet, value));
}
