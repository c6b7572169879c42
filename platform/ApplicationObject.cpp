#include "platform/ApplicationObject.h"

#include <QApplication>
#include <QWidget>

ApplicationObject& ApplicationObject::shared() {
    static ApplicationObject* object = new ApplicationObject();
    return *object;
}

void ApplicationObject::terminate(QObject*) {
    m_terminating = true;
    // exit(), unlike quit(), also ends a modal dialog's loop (the first-run alert).
    QCoreApplication::exit(0);
}

void ApplicationObject::activateIgnoringOtherApps(QObject*) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    }
}
