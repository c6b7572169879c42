#pragma once

#include "platform/core/ValueTransformer.h"

// Floating: the input times the reference number, in single precision. A nil input gives
// nil; a nil reference reads as 0. Not reversible.
class MVValueMultipliedBy : public ValueTransformer {
public:
    MVValueMultipliedBy() = default;
    explicit MVValueMultipliedBy(const QVariant& value) : myRefValue(value) {}

    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::Double; }

    QVariant refValue() const { return myRefValue; }

private:
    QVariant myRefValue;
};
