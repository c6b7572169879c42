#include "bindings/MVValueIsGreaterOfRef.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVValueIsGreaterOfRef)

QVariant MVValueIsGreaterOfRef::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return {};
    }
    const int32_t narrowed = ValueReading::shortValue(value);
    return QVariant(static_cast<int>(narrowed > myRefValue ? 1 : 0));
}
