#include "platform/launch/ProcessType.h"

#include "platform/launch/ApplicationObject.h"

#include <QWidget>

bool TransformProcessType(ProcessTransform transform) {
    QWidget* window = ApplicationObject::shared().mainWindow();
    if (!window) {
        return false;
    }
    if (transform == kProcessTransformToForegroundApplication) {
        window->show();
        return true;
    }
    if (transform == kProcessTransformToUIElementApplication) {
        window->hide();
        return true;
    }
    return false;
}
