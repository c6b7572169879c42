#pragma once

#include <QtGlobal>

// The current moment broken into calendar fields: Gregorian, local wall-clock time, read
// once from the settable clock.
struct DateComponents {
    qint64 year = 0;  // the year of its era, as the calendar counts it (1 BC is year 1)
    qint64 month = 0;
    qint64 day = 0;
    qint64 hour = 0;  // 0 to 23
    qint64 minute = 0;
    qint64 second = 0;

    static DateComponents now();
};
