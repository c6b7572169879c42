#pragma once

#include "platform/core/ValueTransformer.h"

// Archived rich text (a non-keyed archive of an attributed string) to its plain text. Nil
// for nil and for data that is no such archive. Not reversible.
class MVUnarchivieFromDataToText : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::QString; }
};
