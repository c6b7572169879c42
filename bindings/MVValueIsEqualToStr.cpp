/*
 * Compares without converting: the number 5 against a stored "5" gives false, because only string
 * values can match.
 */
#include "bindings/MVValueIsEqualToStr.h"

#include "platform/core/ValueReading.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVValueIsEqualToStr)

QVariant MVValueIsEqualToStr::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return {};
    }
    const bool equal =
        !myRefString.isNull() && ValueReading::isString(value) && value.toString() == myRefString;
    return QVariant(equal);
}
