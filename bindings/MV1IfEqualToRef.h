#pragma once

#include "platform/core/ValueTransformer.h"

#include <cstdint>

// Integer 1 when the input, read as a 16-bit number, equals the reference; else 0.
// A nil input gives nil. Not reversible.
class MV1IfEqualToRef : public ValueTransformer {
public:
    MV1IfEqualToRef() = default;
    explicit MV1IfEqualToRef(int32_t value) : myRefValue(value) {}

    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::Double; }

    int32_t refValue() const { return myRefValue; }

private:
    int32_t myRefValue = 0;
};
