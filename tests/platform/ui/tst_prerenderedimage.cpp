/*
 * Checks the pixel format that PrerenderedImage writes and reads, and that a bundle image matches
 * the SVG it comes from. The malformed cases are put together by hand from the magic,
 * little-endian sizes and pixels, and each must read as an empty list, even where a valid image
 * comes first. The last test renders the SVG afresh and compares it with the icon's pixels.
 */
#include <QApplication>
#include <QtTest>

#include <QPainter>
#include <QSvgRenderer>

#include "platform/core/Bundle.h"
#include "platform/ui/PrerenderedImage.h"
#include "support/TestEnvironment.h"

// Images rendered at build time into plain pixels, and the bundle's images that come from them.
class TestPrerenderedImage : public QObject {
    Q_OBJECT

    static QImage sample(int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Red, green and alpha change with the position, so swapped axes or a lost alpha
                // show up. The pixel at x 2, y 3 gets red 14, green 33, blue 90 and alpha 25.
                image.setPixelColor(x, y, QColor(x * 7 % 256, y * 11 % 256, 90, (x + y) * 5 % 256));
            }
        }
        return image;
    }
    // Little-endian whatever the host is: word(1) gives the bytes 01 00 00 00.
    static QByteArray word(quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    }
    static QByteArray header(quint32 width, quint32 height) { return word(width) + word(height); }

private Q_SLOTS:
    void roundTrip() {
        const QList<QImage> images{sample(3, 5), sample(22, 22)};
        const QList<QImage> back = PrerenderedImage::read(PrerenderedImage::write(images));
        QCOMPARE(back.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(back.at(i).format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(back.at(i), images.at(i));
        }
    }

    void malformedReadsNothing_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray magic("PIXELS1\n");
        const QByteArray onePixel = header(1, 1) + word(0xff000000);
        QTest::newRow("empty") << QByteArray();
        // Valid apart from the magic, so nothing else can be the reason for refusing it.
        QTest::newRow("other magic") << QByteArray("PIXELS2\n") + onePixel;
        QTest::newRow("no sizes") << magic;
        QTest::newRow("short header") << magic + word(1);
        QTest::newRow("zero width") << magic + header(0, 1);
        QTest::newRow("too wide") << magic + header(PrerenderedImage::MaxSide + 1, 1) + word(0);
        // The pixel count is 2^62, and at four bytes each the size is 2^64, which wraps to 0 in 64
        // bits. Unless the sides are checked first, the missing pixels would seem to fit.
        QTest::newRow("side overflowing the size") << magic + header(0x80000000u, 0x80000000u);
        QTest::newRow("too few pixels") << magic + header(2, 2) + word(0) + word(0) + word(0);
        // The explicit length keeps the zero bytes, which would otherwise end the string.
        QTest::newRow("bytes left over") << magic + onePixel + QByteArray("\0\0", 2);
        QByteArray many = magic;
        // The <= gives one image more than MaxSizes, each valid by itself.
        for (int i = 0; i <= PrerenderedImage::MaxSizes; ++i) {
            many += onePixel;
        }
        QTest::newRow("too many sizes") << many;
    }
    void malformedReadsNothing() {
        QFETCH(QByteArray, data);
        QVERIFY(PrerenderedImage::read(data).isEmpty());
    }

    // The build renders the tray image from its SVG; the bundle serves those pixels.
    void trayImageIsTheRenderedSvg() {
        const QIcon icon = Bundle::imageNamed(QStringLiteral("menu-icon"));
        QVERIFY(icon.availableSizes().contains(QSize(22, 22)));
        QVERIFY(icon.availableSizes().contains(QSize(64, 64)));

        QSvgRenderer svg(QStringLiteral(LUMENSWAP_SOURCE_DIR "/app/images/menu-icon.svg"));
        QVERIFY(svg.isValid());
        QImage expected(22, 22, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, and the renderer only paints over them.
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        svg.render(&painter);
        painter.end();
        // Images of different formats never compare equal, hence the conversion.
        QCOMPARE(icon.pixmap(QSize(22, 22)).toImage().convertToFormat(expected.format()), expected);
    }
};

LUMENSWAP_TEST_MAIN(TestPrerenderedImage)
#include "tst_prerenderedimage.moc"
