/*
 * Decodes image bytes into a QImage and writes images back as TIFF, so a round trip does not keep
 * the source format.
 */
#include "bindings/MVImgData.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVImgData)

QVariant MVImgData::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return QVariant(QImage());
    }
    if (value.metaType().id() != QMetaType::QByteArray) {
        return {};
    }
    // The format is detected from the bytes themselves.
    const QImage image = QImage::fromData(value.toByteArray());
    return image.isNull() ? QVariant() : QVariant(image);
}

QVariant MVImgData::reverseTransformedValue(const QVariant& value) const {
    // A widget's pixmap converts to an image through QVariant.
    const QImage image = value.canConvert<QImage>() ? value.value<QImage>() : QImage();
    if (image.isNull()) {
        return {};
    }
    QByteArray tiff;
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a memory buffer has no file suffix to tell it; write fails if Qt
    // has no TIFF support.
    QImageWriter writer(&buffer, "tiff");
    if (!writer.write(image)) {
        return {};
    }
    return QVariant(tiff);
}
