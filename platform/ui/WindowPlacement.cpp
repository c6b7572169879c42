#include "platform/ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

void center(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // A window never sized takes its preferred size when first shown: take it now.
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
    }
    // Before the window is first shown its frame is not known yet: its size stands in.
    QRect frame = window->frameGeometry();
    if (!window->testAttribute(Qt::WA_WState_Created) || frame.size().isEmpty()) {
        frame.setSize(window->size());
    }
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace WindowPlacement
