#pragma once

#include "platform/core/ValueTransformer.h"

// Boolean: the input's intValue is 0 (nil gives true). Reverse: integer 0 when the value
// reads true, else 1.
class MVNegateIntToBool : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    QVariant reverseTransformedValue(const QVariant& value) const override;
    bool allowsReverseTransformation() const override { return true; }
    int transformedValueClass() const override { return QMetaType::Double; }
};
