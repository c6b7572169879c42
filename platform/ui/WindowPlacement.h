#pragma once

class QWidget;

namespace WindowPlacement {
// Centres a window on the screen it is on, or the primary screen.
void center(QWidget* window);
}  // namespace WindowPlacement
