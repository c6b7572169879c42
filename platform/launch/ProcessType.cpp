/*
 * Switches the application between its window and its tray item, building the window when it has
 * to be shown but never just to hide it.
 */
#include "platform/launch/ProcessType.h"

#include "platform/launch/ApplicationObject.h"

#include <QWidget>

bool TransformProcessType(ProcessTransform transform) {
    ApplicationObject& application = ApplicationObject::shared();
    if (transform == kProcessTransformToForegroundApplication) {
        QWidget* window = application.mainWindow();
        if (window) {
            window->show();
        }
        return window != nullptr;
    }
    if (transform == kProcessTransformToUIElementApplication) {
        // A window that was never built is hidden already.
        QWidget* window = application.builtMainWindow();
        if (window) {
            window->hide();
        }
        // False here means no window was built, so there was nothing to hide.
        return window != nullptr;
    }
    return false;
}
