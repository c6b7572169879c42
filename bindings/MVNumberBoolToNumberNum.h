#pragma once

#include "platform/core/ValueTransformer.h"

// Integer 1 when the input reads true, else 0 (nil gives 0). Reverse: Boolean, the value's
// 64-bit reading is not 0.
class MVNumberBoolToNumberNum : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    QVariant reverseTransformedValue(const QVariant& value) const override;
    bool allowsReverseTransformation() const override { return true; }
    int transformedValueClass() const override { return QMetaType::Double; }
};
