#pragma once

#include "platform/core/ValueTransformer.h"

// Bookmark data to the file or folder name of the location it resolves to (neither renewed when
// stale nor opened for access); nil when it does not resolve. A nil input gives the
// empty string. Not reversible.
class MVNameFromBookmark : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override;
};
