#pragma once

// Whether the application presents itself like an ordinary application (its own window
// with the main menu bar, so it has a taskbar entry) or only as its tray item.
enum ProcessTransform {
    kProcessTransformToForegroundApplication = 1,
    kProcessTransformToUIElementApplication = 4,
};

// Shows or hides the application's own window; false when there is none to show.
bool TransformProcessType(ProcessTransform transform);
