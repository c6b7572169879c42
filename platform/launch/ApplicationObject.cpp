#include "platform/launch/ApplicationObject.h"

#include "platform/ui/DeferredInterfaceFile.h"

#include <QApplication>
#include <QWidget>

ApplicationObject& ApplicationObject::shared() {
    static ApplicationObject* object = new ApplicationObject();
    return *object;
}

QWidget* ApplicationObject::mainWindow() {
    if (!m_mainWindow) {
        DeferredInterfaceFile::fill(this, "mainWindow");
    }
    return m_mainWindow;
}

void ApplicationObject::setMainWindow(QWidget* window) {
    if (window == m_mainWindow) {
        return;
    }
    m_mainWindow = window;
    Q_EMIT mainWindowChanged(window);
}

void ApplicationObject::terminate(QObject*) {
    m_terminating = true;
    // exit(), unlike quit(), also ends a modal dialog's loop (the first-run alert).
    QCoreApplication::exit(0);
}

// Qt raises a window when it is asked to, with the time of the user's last input, so
// desktops that prevent focus stealing still let it in front when the user asked.
void ApplicationObject::activateIgnoringOtherApps(QObject*) {
    QWidget* front = QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->isMinimized() && window != front) {
            window->raise();
        }
    }
    if (front) {
        front->raise();
        front->activateWindow();
    }
}
