#pragma once

class QObject;

// What the application object tells its delegate. The notification argument stands for
// the platform's notification object and is not looked at.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching(QObject* notification) = 0;
    virtual void applicationWillTerminate(QObject* notification) = 0;
};
