/*
 * Table-driven tests of the arithmetic that fits a window frame to a panel's height, and of the
 * conversions around it. Frames in the panel arithmetic are Rects of doubles whose y is the bottom
 * edge, counted upward, while Qt's QRect counts y downward from the top. Resizing, rounding to int
 * and converting are each checked alone, then the last test chains them: Qt to upward, resize,
 * back to Qt. No window is created, so screens are plain rectangles in the rows.
 */
#include <QApplication>
#include <QtTest>

#include "prefs/WindowFrame.h"
#include "support/TestEnvironment.h"

#include <cmath>
#include <limits>

using WindowFrame::Rect;
// Lets Rect travel through the QVariant-based columns that addColumn and QFETCH use.
Q_DECLARE_METATYPE(WindowFrame::Rect)

namespace QTest {
// QCOMPARE picks this up to print both frames when they differ. Twelve significant digits keep
// fractions such as 120.25 visible.
template <>
char* toString(const Rect& r) {
    // QTest releases the returned text with delete[], so it has to be a qstrdup copy and not a
    // pointer into the temporary byte array.
    return qstrdup(QStringLiteral("(%1, %2, %3 x %4)")
                       .arg(r.x, 0, 'g', 12)
                       .arg(r.y, 0, 'g', 12)
                       .arg(r.width, 0, 'g', 12)
                       .arg(r.height, 0, 'g', 12)
                       .toUtf8()
                       .constData());
}
}  // namespace QTest

class TestWindowFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resizedForPanel_data() {
        QTest::addColumn<Rect>("frame");
        QTest::addColumn<int>("nonContent");
        QTest::addColumn<int>("panel");
        QTest::addColumn<Rect>("expected");
        constexpr int intMax = std::numeric_limits<int>::max();
        // The new height is 78 + 150 = 228, a growth of -72. Subtracting that from y gives 472,
        // and 472 + 228 is again 700.
        QTest::newRow("300 high shrinks to 228, top edge stays at 700")
            << Rect{200, 400, 500, 300} << 78 << 150 << Rect{200, 472, 500, 228};
        QTest::newRow("300.5 high: growth -72.5 truncates to -72, top moves down half a point")
            << Rect{200, 400, 500, 300.5} << 78 << 150 << Rect{200, 472, 500, 228};
        QTest::newRow("a frame that already fits stays put")
            << Rect{200, 472, 500, 228} << 78 << 150 << Rect{200, 472, 500, 228};
        // The growth of 79.75 is cut to 79 before it moves y, so the top goes from 220.25 to 221.
        QTest::newRow("growing keeps the top edge: 120.25 to 200, growth 79")
            << Rect{10, 100, 400, 120.25} << 50 << 150 << Rect{10, 21, 400, 200};
        QTest::newRow("screen left of and below the primary one")
            << Rect{-1440, -300, 500, 300} << 78 << 150 << Rect{-1440, -228, 500, 228};
        QTest::newRow("no non-content height")
            << Rect{0, 0, 300, 50} << 0 << 150 << Rect{0, -100, 300, 150};
        QTest::newRow("a height sum beyond 32 bits is clamped, not wrapped")
            << Rect{0, 0, 300, 300} << 78 << intMax << Rect{0, 300.0 - intMax, 300, intMax};
    }
    void resizedForPanel() {
        QFETCH(Rect, frame);
        QFETCH(int, nonContent);
        QFETCH(int, panel);
        QFETCH(Rect, expected);
        QCOMPARE(WindowFrame::resizedForPanel(frame, nonContent, panel), expected);
    }

    void truncatedToInt_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("positive fraction") << 78.9 << 78;
        QTest::newRow("negative fraction toward zero") << -72.5 << -72;
        QTest::newRow("whole") << -72.0 << -72;
        // NaN and the two rows after it have no int value, and a plain C++ cast of them would be
        // undefined behaviour.
        QTest::newRow("NaN") << std::nan("") << 0;
        QTest::newRow("above the range") << 1e12 << std::numeric_limits<int>::max();
        QTest::newRow("below the range") << -1e12 << std::numeric_limits<int>::min();
    }
    void truncatedToInt() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(WindowFrame::truncatedToInt(value), expected);
    }

    // Qt's frames run downward from the top of the screen; the panel arithmetic upward
    // from its bottom.
    void qtCoordinates_data() {
        QTest::addColumn<QRect>("reference");
        QTest::addColumn<QRect>("qt");
        QTest::addColumn<Rect>("upward");
        QTest::newRow("primary screen at the origin")
            << QRect(0, 0, 1280, 800) << QRect(200, 100, 500, 300) << Rect{200, 400, 500, 300};
        // The flip uses the reference's bottom edge: 50 + 800 - (100 + 300) = 450. x is not
        // shifted by the reference's 100.
        QTest::newRow("primary screen offset")
            << QRect(100, 50, 1280, 800) << QRect(200, 100, 500, 300) << Rect{200, 450, 500, 300};
        QTest::newRow("window below the primary screen")
            << QRect(0, 0, 1280, 800) << QRect(0, 900, 500, 300) << Rect{0, -400, 500, 300};
    }
    void qtCoordinates() {
        QFETCH(QRect, reference);
        QFETCH(QRect, qt);
        QFETCH(Rect, upward);
        QCOMPARE(WindowFrame::fromQt(qt, reference), upward);
        QCOMPARE(WindowFrame::toQt(upward, reference), qt);
    }

    void exampleInQtCoordinates() {
        // The 300 to 228 example on a 1280x800 screen: the top edge stays at y = 100.
        const QRect screen(0, 0, 1280, 800);
        const Rect resized = WindowFrame::resizedForPanel(
            WindowFrame::fromQt(QRect(200, 100, 500, 300), screen), 78, 150);
        QCOMPARE(WindowFrame::toQt(resized, screen), QRect(200, 100, 500, 228));
    }
};

LUMENSWAP_TEST_MAIN(TestWindowFrame)
#include "tst_windowframe.moc"
