#pragma once

#include "platform/core/ValueTransformer.h"

// Boolean: the input's intValue is not 0 (nil gives false). Reverse: integer 1 when the
// value reads true, else 0.
class MVIntToBool : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    QVariant reverseTransformedValue(const QVariant& value) const override;
    bool allowsReverseTransformation() const override { return true; }
    int transformedValueClass() const override { return QMetaType::Double; }
};
