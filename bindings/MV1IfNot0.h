#pragma once

#include "platform/core/ValueTransformer.h"

// Integer 1 when the input's intValue is not 0, else 0 (nil gives 0). Not reversible.
class MV1IfNot0 : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::Double; }
};
