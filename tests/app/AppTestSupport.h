#pragma once

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QString>

#include "app/AppDelegate.h"
#include "platform/core/Bundle.h"
#include "platform/desktop/LoginItems.h"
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
    // Finishes launching with the first-run alert answered OK, as a user does on the first run.
    void finishPastAlert() {
        finish([](Alert&) { return int(Alert::FirstButton); });
    }
    // The autostart entry launch at login writes for this launch's helper.
    QString loginEntry() const { return LoginItems::autostartPath(delegate->helperName()); }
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
    QAction* enableLaunchAtLoginItem() const {
        return statusMenuItem(QStringLiteral("enableLaunchAtLogin:"));
    }
    QAction* disableLaunchAtLoginItem() const {
        return statusMenuItem(QStringLiteral("disableLaunchAtLogin:"));
    }
    // The launch-at-login check marks the status menu shows when it opens: "enable,disable",
    // each "on" or "off".
    QString launchAtLoginMarks() const {
        QMetaObject::invokeMethod(delegate->statusMenu(), "aboutToShow");
        auto mark = [](QAction* item) {
            return MenuItem::state(item) == MenuItem::On ? QStringLiteral("on")
                                                         : QStringLiteral("off");
        };
        return mark(enableLaunchAtLoginItem()) + u',' + mark(disableLaunchAtLoginItem());
    }
};

// What the file holds, empty when it cannot be read.
inline QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray keyfileContent() {
    return fileContent(qEnvironmentVariable("XDG_CONFIG_HOME") +
                       QStringLiteral("/glib-2.0/settings/keyfile"));
}
