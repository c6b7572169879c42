#pragma once

#include "platform/core/ValueTransformer.h"

// Image data (any format Qt reads) to a QImage: nil when unreadable, an empty image for
// nil. Reverse: the image (QImage or QPixmap) as TIFF data; nil for nil or an empty image.
class MVImgData : public ValueTransformer {
public:
    QVariant transformedValue(const QVariant& value) const override;
    QVariant reverseTransformedValue(const QVariant& value) const override;
    bool allowsReverseTransformation() const override { return true; }
    int transformedValueClass() const override { return QMetaType::QImage; }
};
