#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// An image rendered ahead of time, at several sizes, into plain premultiplied ARGB pixels,
// so that showing it decodes nothing (no image plugin is looked for or loaded). The file:
// "PIXELS1\n", then per size a width and a height (32-bit little-endian) and width × height
// 32-bit little-endian ARGB32-premultiplied pixels, row by row.
class PrerenderedImage {
public:
    static constexpr int MaxSide = 1024;
    static constexpr int MaxSizes = 16;

    static QByteArray write(const QList<QImage>& images);
    // Every size in the data, or none when the data is malformed (bad magic, a side of 0 or
    // above MaxSide, too many sizes, too few pixels, bytes left over).
    static QList<QImage> read(const QByteArray& data);
};
