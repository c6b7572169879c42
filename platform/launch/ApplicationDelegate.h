#pragma once

class QAction;
class QObject;

// What the application object tells its delegate. The notification argument stands for
// the platform's notification object and is not looked at.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching(QObject* notification) = 0;
    virtual void applicationWillTerminate(QObject* notification) = 0;
};

// Asked, just before a menu shows, about each of its items that targets this object:
// sets the item's check state and answers whether it is enabled.
class MenuItemValidator {
public:
    virtual ~MenuItemValidator() = default;
    virtual bool validateMenuItem(QAction* item) = 0;
};
