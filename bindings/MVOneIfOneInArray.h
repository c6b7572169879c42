#pragma once

#include "platform/core/ValueTransformer.h"

// Integer 1 when the collection holds two elements or more, else 0 (nil gives 0). The
// reverse is always the empty array.
class MVOneIfOneInArray : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    QVariant reverseTransformedValue(const QVariant& value) const override;
    bool allowsReverseTransformation() const override { return true; }
    int transformedValueClass() const override { return QMetaType::Double; }
};
