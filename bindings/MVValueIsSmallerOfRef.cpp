#include "bindings/MVValueIsSmallerOfRef.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVValueIsSmallerOfRef)

QVariant MVValueIsSmallerOfRef::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return {};
    }
    const int32_t narrowed = ValueReading::shortValue(value);
    return QVariant(static_cast<int>(narrowed < myRefValue ? 1 : 0));
}
