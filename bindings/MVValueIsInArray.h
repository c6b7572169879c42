#pragma once

#include "platform/core/ValueTransformer.h"

#include <QVariantList>

// Boolean: the stored array holds a value equal to the input (false when none is
// stored). A nil input gives nil. Not reversible.
class MVValueIsInArray : public ValueTransformer {
public:
    MVValueIsInArray() = default;
    explicit MVValueIsInArray(const QVariantList& array) : myRefArray(array) {}

    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::Double; }

    QVariantList refArray() const { return myRefArray; }

private:
    QVariantList myRefArray;
};
