#pragma once

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QString>

#include "app/AppDelegate.h"
#include "platform/core/Bundle.h"
#include "platform/launch/ApplicationObject.h"
#include "platform/storage/UserDefaults.h"
#include "platform/ui/Alert.h"
#include "platform/ui/InterfaceFile.h"
#include "platform/ui/MenuItem.h"

#include <memory>

// One run of the application as the program starts it: the main interface file loaded
// from the real bundle, launching finished, alerts answered by the given responder. Its
// windows are built when first asked for, as in the program.
struct Launch {
    InterfaceFile file{QStringLiteral("MainMenu"), Bundle::main()};
    AppDelegate* delegate = nullptr;
    bool loaded = false;

    Launch() {
        // Each launch reads the settings afresh and registers its defaults, as a new
        // process does (class initialisation runs once per process).
        UserDefaults::resetStandard();
        AppDelegate::initialize();
        loaded = file.load(&ApplicationObject::shared());
        delegate = qobject_cast<AppDelegate*>(file.delegate());
    }
    void finish(Alert::Responder responder) {
        Alert::setTestResponder(std::move(responder));
        delegate->applicationDidFinishLaunching(nullptr);
        Alert::setTestResponder({});
    }
    // The application's own window, built now unless it is already.
    static QMainWindow* mainWindow() {
        return qobject_cast<QMainWindow*>(ApplicationObject::shared().mainWindow());
    }
    QAction* statusMenuItem(const QString& selector) const {
        for (QAction* action : delegate->statusMenu()->actions()) {
            if (action->property("selector").toString() == selector) {
                return action;
            }
        }
        return nullptr;
    }
    // The launch-at-login check marks the status menu shows when it opens: "enable,disable",
    // each "on" or "off".
    QString launchAtLoginMarks() const {
        QMetaObject::invokeMethod(delegate->statusMenu(), "aboutToShow");
        auto mark = [&](const char* selector) {
            return MenuItem::state(statusMenuItem(QLatin1String(selector))) == MenuItem::On
                       ? QStringLiteral("on")
                       : QStringLiteral("off");
        };
        return mark("enableLaunchAtLogin:") + u',' + mark("disableLaunchAtLogin:");
    }
};

inline QByteArray keyfileContent() {
    QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
