#include "bindings/MVValueMultipliedBy.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVValueMultipliedBy)

QVariant MVValueMultipliedBy::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return {};
    }
    const float product = ValueReading::floatValue(value) * ValueReading::floatValue(myRefValue);
    return QVariant(product);
}
