#pragma once

#include "platform/core/ValueTransformer.h"

// Boolean: the input string equals the stored one unit by unit (false when none is
// stored). A nil input gives nil. Not reversible.
class MVValueIsEqualToStr : public ValueTransformer {
public:
    MVValueIsEqualToStr() = default;
    explicit MVValueIsEqualToStr(const QString& string) : myRefString(string) {}

    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::Double; }

    QString refString() const { return myRefString; }

private:
    QString myRefString;
};
