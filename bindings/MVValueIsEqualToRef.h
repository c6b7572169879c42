#pragma once

#include "platform/core/ValueTransformer.h"

#include <cstdint>

// Integer 1 when the input, read as a 16-bit number, equals the reference; else 0. A nil
// input gives nil. Reverse: a value that reads true gives the reference, anything else nil,
// so a check box bound through it writes the reference when on and removes it when off.
class MVValueIsEqualToRef : public ValueTransformer {
public:
    MVValueIsEqualToRef() = default;
    explicit MVValueIsEqualToRef(int32_t value) : myRefValue(value) {}

    QVariant transformedValue(const QVariant& value) const override;
    QVariant reverseTransformedValue(const QVariant& value) const override;
    bool allowsReverseTransformation() const override { return true; }
    int transformedValueClass() const override { return QMetaType::Double; }

    int32_t refValue() const { return myRefValue; }

protected:
    int32_t myRefValue = 0;
};
