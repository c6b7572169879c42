/*
 * Gives back the stored string, with a null one becoming an invalid QVariant.
 */
#include "bindings/MVReturnInitStr.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVReturnInitStr)

QVariant MVReturnInitStr::transformedValue(const QVariant&) const {
    return myRefString.isNull() ? QVariant() : QVariant(myRefString);
}
