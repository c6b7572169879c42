#pragma once

#include <QRect>

class QWidget;

// Window frames as the preferences code reasons about them: y grows upward from the
// bottom-left corner of the primary screen, in real numbers. The window functions below
// convert to and from Qt's coordinates (y down from the top of the screen).
namespace WindowFrame {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// Truncated toward zero to a 32-bit integer; values beyond the range are clamped and NaN
// is 0, so that no conversion is undefined.
int truncatedToInt(double value);

// The frame that gives the content area exactly panelHeight, keeping the left edge, the
// width and the top edge (up to the fraction the truncation of the growth drops).
Rect resizedForPanel(const Rect& frame, int nonContentHeight, int panelHeight);

// Between a Qt frame and the upward frame, relative to the bottom edge of reference.
Rect fromQt(const QRect& frame, const QRect& reference);
QRect toQt(const Rect& frame, const QRect& reference);

// A window's frame (title bar and borders included) in upward coordinates.
Rect frame(const QWidget* window);
// The part of frame left for content: without the window's decorations and, for a main
// window, without its tool bars, menu bar and status bar.
Rect contentRectForFrameRect(QWidget* window, const Rect& frame);
// Gives the window the frame; a visible window glides there when animate is set.
void setFrame(QWidget* window, const Rect& frame, bool animate);

}  // namespace WindowFrame
