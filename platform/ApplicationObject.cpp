#include "platform/ApplicationObject.h"

#include <QApplication>
#include <QWidget>

ApplicationObject& ApplicationObject::shared() {
    static ApplicationObject* object = new ApplicationObject();
    return *object;
}

void ApplicationObject::terminate(QObject*) {
    QCoreApplication::quit();
}

void ApplicationObject::activateIgnoringOtherApps(QObject*) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    }
}
