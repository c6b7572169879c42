#include "schedule/WallTime.h"

#include <optional>

namespace WallTime {

QDateTime at(QDate date, QTime time, const QTimeZone& zone) {
    // The reading taken as if it were UTC: the moment is this less the offset in force then.
    // QDateTime's own choice in a gap or a repeated hour is not relied on.
    const qint64 reading = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const auto offsetAt = [&zone](qint64 msecs) {
        return qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC))) * 1000;
    };
    // Offsets change at most once within a day or so of any reading: the offset a day before
    // and the one a day after are the only candidates.
    constexpr qint64 kDay = 86400000;
    const qint64 before = offsetAt(reading - kDay);
    const qint64 after = offsetAt(reading + kDay);

    // A candidate is right when its offset is the one in force at the moment it gives; with
    // two (a repeated hour), the first.
    std::optional<qint64> moment;
    for (const qint64 offset : {before, after}) {
        const qint64 candidate = reading - offset;
        if (offsetAt(candidate) == offset && (!moment || candidate < *moment)) {
            moment = candidate;
        }
    }
    if (!moment && after > before) {
        // Skipped: the moment lies between the two candidates, at the change to the later
        // offset, found by halving.
        qint64 low = reading - after;    // still under the earlier offset
        qint64 high = reading - before;  // already under the later one
        while (high - low > 1) {
            const qint64 middle = low + (high - low) / 2;
            (offsetAt(middle) == after ? high : low) = middle;
        }
        moment = high;
    }
    return QDateTime::fromMSecsSinceEpoch(moment.value_or(reading - before), zone);
}

}  // namespace WallTime
