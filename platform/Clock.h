#pragma once
#include <QDateTime>
// The time the program's date rules read. Tests set a fixed moment.
class Clock {
public:
    static QDateTime now();  // the test moment when set, else QDateTime::currentDateTime()
    static void setTestNow(
        const QDateTime& moment);  // an invalid QDateTime goes back to the real clock
};
