#pragma once

#include "platform/core/ValueTransformer.h"

// Boolean: true when the string, with U+0020 trimmed from both ends, is not empty (nil gives
// false). Only the space character is trimmed. Not reversible.
class MVFilledTrimmedString : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::Double; }
};
