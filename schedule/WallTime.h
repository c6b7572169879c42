#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace WallTime {

// The moment the clocks of `zone` show `time` on `date`, found from the zone's offsets alone.
// A time a spring-forward day skips falls on the first moment after the gap (02:30 on a day
// that jumps from 02:00 to 03:00 is 03:00); one a fall-back day repeats falls on its first
// occurrence.
QDateTime at(QDate date, QTime time, const QTimeZone& zone);

}  // namespace WallTime
