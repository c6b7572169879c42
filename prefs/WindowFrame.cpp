#include "prefs/WindowFrame.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <limits>

namespace WindowFrame {

namespace {

constexpr int animationMilliseconds = 180;
constexpr char animationName[] = "_lumenswap_frameAnimation";

QRect reference() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

int clampedToInt(qint64 value) {
    constexpr qint64 low = std::numeric_limits<int>::min();
    constexpr qint64 high = std::numeric_limits<int>::max();
    return int(value < low ? low : (value > high ? high : value));
}

}  // namespace

int truncatedToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= double(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (value >= double(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return int(std::trunc(value));
}

Rect resizedForPanel(const Rect& frame, int nonContentHeight, int panelHeight) {
    const int height = clampedToInt(qint64(panelHeight) + qint64(nonContentHeight));
    const int growth = truncatedToInt(double(height) - frame.height);
    return {frame.x, frame.y - growth, frame.width, double(height)};
}

Rect fromQt(const QRect& frame, const QRect& reference) {
    const double bottom = double(reference.y()) + reference.height();
    return {double(frame.x()), bottom - (double(frame.y()) + frame.height()), double(frame.width()),
            double(frame.height())};
}

QRect toQt(const Rect& frame, const QRect& reference) {
    const double bottom = double(reference.y()) + reference.height();
    return QRect(qRound(frame.x), qRound(bottom - (frame.y + frame.height)), qRound(frame.width),
                 qRound(frame.height));
}

Rect frame(const QWidget* window) {
    return fromQt(window->frameGeometry(), reference());
}

Rect contentRectForFrameRect(QWidget* window, const Rect& frame) {
    const QRect outer = window->frameGeometry();
    QRect content = window->geometry();
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) {
        // A hidden window lays itself out only when shown: lay it out for its size now.
        if (QLayout* layout = main->layout()) {
            layout->setGeometry(main->rect());
        }
        content = main->centralWidget()->geometry().translated(content.topLeft());
    }
    const double left = content.x() - outer.x();
    const double top = content.y() - outer.y();
    const double right = (outer.x() + outer.width()) - (content.x() + content.width());
    const double bottom = (outer.y() + outer.height()) - (content.y() + content.height());
    return {frame.x + left, frame.y + bottom, frame.width - left - right,
            frame.height - top - bottom};
}

void setFrame(QWidget* window, const Rect& frame, bool animate) {
    const QRect outer = window->frameGeometry();
    const QRect client = window->geometry();
    const QRect target = toQt(frame, reference());
    // Qt places a window by its client area; the decorations keep their size.
    const QRect geometry(target.x() + (client.x() - outer.x()),
                         target.y() + (client.y() - outer.y()),
                         target.width() - (outer.width() - client.width()),
                         target.height() - (outer.height() - client.height()));

    if (auto* running = window->findChild<QPropertyAnimation*>(QString::fromLatin1(animationName),
                                                               Qt::FindDirectChildrenOnly)) {
        running->stop();
        delete running;
    }
    if (!animate || !window->isVisible() || geometry == client) {
        window->setGeometry(geometry);
        return;
    }
    auto* animation = new QPropertyAnimation(window, "geometry", window);
    animation->setObjectName(QString::fromLatin1(animationName));
    animation->setDuration(animationMilliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(client);
    animation->setEndValue(geometry);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace WindowFrame
