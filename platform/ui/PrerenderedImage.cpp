#include "platform/ui/PrerenderedImage.h"

#include <QtEndian>

namespace {

constexpr char magic[] = "PIXELS1\n";
constexpr qsizetype magicSize = sizeof(magic) - 1;

void appendWord(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

QByteArray PrerenderedImage::write(const QList<QImage>& images) {
    QByteArray out(magic, magicSize);
    for (const QImage& image : images) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        appendWord(out, quint32(pixels.width()));
        appendWord(out, quint32(pixels.height()));
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                appendWord(out, row[x]);
            }
        }
    }
    return out;
}

QList<QImage> PrerenderedImage::read(const QByteArray& data) {
    if (!data.startsWith(QByteArray::fromRawData(magic, magicSize))) {
        return {};
    }
    QList<QImage> images;
    const char* at = data.constData() + magicSize;
    qsizetype left = data.size() - magicSize;
    while (left > 0) {
        if (left < 8 || images.size() == MaxSizes) {
            return {};
        }
        const quint32 width = qFromLittleEndian<quint32>(at);
        const quint32 height = qFromLittleEndian<quint32>(at + 4);
        at += 8;
        left -= 8;
        if (width == 0 || height == 0 || width > MaxSide || height > MaxSide ||
            left < qsizetype(width) * qsizetype(height) * 4) {
            return {};
        }
        QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < int(height); ++y) {
            auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < int(width); ++x, at += 4) {
                row[x] = qFromLittleEndian<quint32>(at);
            }
        }
        left -= qsizetype(width) * qsizetype(height) * 4;
        images.append(image);
    }
    return images;
}
