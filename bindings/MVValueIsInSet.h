#pragma once

#include "platform/core/ValueTransformer.h"

#include <QVariantList>

// Boolean: the stored set holds a value equal to the input (false when none is stored).
// A set is a list of distinct values. A nil input gives nil. Not reversible.
class MVValueIsInSet : public ValueTransformer {
public:
    MVValueIsInSet() = default;
    explicit MVValueIsInSet(const QVariantList& set) : myRefSet(set) {}

    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::Double; }

    QVariantList refSet() const { return myRefSet; }

private:
    QVariantList myRefSet;
};
