#pragma once

#include "platform/core/ValueTransformer.h"

#include <cstdint>

// Integer 1 when the input, read as a 16-bit number, differs from the reference; else 0.
// A nil input gives nil. Not reversible.
class MVValueNotEqualToRef : public ValueTransformer {
public:
    MVValueNotEqualToRef() = default;
    explicit MVValueNotEqualToRef(int32_t value) : myRefValue(value) {}

    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override;

    int32_t refValue() const { return myRefValue; }

private:
    int32_t myRefValue = 0;
};
