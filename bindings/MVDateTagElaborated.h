#pragma once

#include "platform/core/ValueTransformer.h"

// Replaces the date tags <yy> <YY> <mm> <dd> <hh> <ii> <ss> in a text with the parts of
// the current local date and time, read once per call. Nil gives the empty string. Not
// reversible.
class MVDateTagElaborated : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::QString; }
};
