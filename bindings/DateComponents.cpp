#include "bindings/DateComponents.h"

#include "platform/core/Clock.h"

DateComponents DateComponents::now() {
    const QDateTime local = Clock::now().toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    DateComponents c;
    // QDate numbers the years before 1 AD -1, -2, …; the calendar counts them within their era.
    c.year = date.year() < 0 ? -qint64(date.year()) : date.year();
    c.month = date.month();
    c.day = date.day();
    c.hour = time.hour();
    c.minute = time.minute();
    c.second = time.second();
    return c;
}
