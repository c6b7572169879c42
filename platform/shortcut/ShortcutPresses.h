#pragma once

#include <QObject>

// The presses of the shortcut, for a mechanism that tells the running program of them instead
// of running the command (KDE's). The program asks the owner of the appearance to toggle.
class ShortcutPresses : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void pressed();
};
