#pragma once

#include "platform/core/ValueTransformer.h"

// Ignores its input and gives the string it was made with (nil when made without one).
class MVReturnInitStr : public ValueTransformer {
public:
    MVReturnInitStr() = default;
    explicit MVReturnInitStr(const QString& string) : myRefString(string) {}

    QVariant transformedValue(const QVariant& value) const override;
    int transformedValueClass() const override { return QMetaType::QString; }

    QString refString() const { return myRefString; }

private:
    QString myRefString;
};
