#pragma once

#include "platform/core/ValueTransformer.h"

// Integer: a line height for a font size, size × 1.4 + 2 in single precision, truncated.
// A nil input gives nil. Not reversible.
class MVHeightForFontSize : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::Double; }
};
