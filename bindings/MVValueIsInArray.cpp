#include "bindings/MVValueIsInArray.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVValueIsInArray)

QVariant MVValueIsInArray::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return {};
    }
    return QVariant(ValueReading::containsObject(myRefArray, value));
}
