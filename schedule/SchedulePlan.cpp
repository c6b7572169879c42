#include "schedule/SchedulePlan.h"

#include "schedule/SunTimes.h"
#include "schedule/WallTime.h"

#include <algorithm>
#include <vector>

namespace {

// What the appearance becomes at a moment: a day's light or dark, or an all-day kind at the
// start of its day. The appearance at any moment is that of the last event at or before it.
struct Event {
    QDateTime at;  // in the plan's zone
    qint64 msecs;
    bool dark;
    QDate day;  // the day it belongs to
};

// The first look around a moment covers a week or so; only a polar day or night, which
// changes nothing for months, needs the longest.
constexpr int kFirstLook = 8;
constexpr int kLongestLook = 400;

QDateTime startOf(QDate date, const QTimeZone& zone) {
    return WallTime::at(date, QTime(0, 0), zone);
}

// The events of the days first..last in time order; of two at one moment the later day's, and
// within a day light's, wins (dark and light times in one skipped hour both fall on its end).
// A day's events lie within 14 hours of the day itself (sunrise and sunset near it, offsets up
// to 12 hours), so between the start of first + 1 and the start of last these are all the
// events there are.
std::vector<Event> eventsOf(const SchedulePlan& plan, QDate first, QDate last,
                            const QTimeZone& zone) {
    std::vector<Event> events;
    std::vector<bool> allDay;  // by day from first
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const ScheduleDay day = plan.day(date);
        allDay.push_back(day.kind != ScheduleDay::LightAndDark);
        if (day.kind == ScheduleDay::LightAndDark) {
            const Event light{day.light, day.light.toMSecsSinceEpoch(), false, date};
            const Event dark{day.dark, day.dark.toMSecsSinceEpoch(), true, date};
            events.push_back(dark.msecs <= light.msecs ? dark : light);
            events.push_back(dark.msecs <= light.msecs ? light : dark);
        } else {
            const QDateTime start = startOf(date, zone);
            events.push_back(
                {start, start.toMSecsSinceEpoch(), day.kind == ScheduleDay::DarkAllDay, date});
        }
    }
    // A day light or dark all day is so to its end: another day's boundary inside it goes. (The
    // last sunset before the midnight sun falls just after midnight, on the first day of it.)
    const auto insideAnAllDayDay = [&](const Event& event) {
        const qint64 day = first.daysTo(event.at.date());
        return event.at.date() != event.day && day >= 0 && day < qint64(allDay.size()) &&
               allDay[size_t(day)];
    };
    events.erase(std::remove_if(events.begin(), events.end(), insideAnAllDayDay), events.end());

    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.msecs < b.msecs; });
    // Of events at one moment only the last shows; the others change nothing.
    std::vector<Event> shown;
    for (const Event& event : events) {
        if (!shown.empty() && shown.back().msecs == event.msecs) {
            shown.back() = event;
        } else {
            shown.push_back(event);
        }
    }
    return shown;
}

// The index of the last event at or before `msecs`, -1 when none.
qsizetype lastAtOrBefore(const std::vector<Event>& events, qint64 msecs) {
    const auto after = std::upper_bound(events.begin(), events.end(), msecs,
                                        [](qint64 m, const Event& e) { return m < e.msecs; });
    return qsizetype(after - events.begin()) - 1;
}

ScheduleBoundary boundaryOf(const Event& event) {
    return ScheduleBoundary{event.at, event.dark};
}

}  // namespace

SchedulePlan::SchedulePlan(const ScheduleSettings& settings, double latitude, double longitude,
                           const QTimeZone& zone)
    : m_settings(settings), m_latitude(latitude), m_longitude(longitude), m_zone(zone) {}

ScheduleDay SchedulePlan::day(QDate date) const {
    ScheduleDay day;
    switch (m_settings.mode) {
        case ScheduleSettings::Mode::Off:
            day.kind = ScheduleDay::LightAllDay;
            return day;
        case ScheduleSettings::Mode::FixedTimes:
            day.light = WallTime::at(date, m_settings.lightTime, m_zone);
            day.dark = WallTime::at(date, m_settings.darkTime, m_zone);
            return day;
        case ScheduleSettings::Mode::Sun:
            break;
    }
    const SunDay sun = SunTimes::on(date, m_latitude, m_longitude, m_zone);
    if (sun.kind != SunDay::RisesAndSets) {
        day.kind =
            sun.kind == SunDay::AlwaysUp ? ScheduleDay::LightAllDay : ScheduleDay::DarkAllDay;
        return day;
    }
    day.light = sun.sunrise.addSecs(qint64(m_settings.lightOffset) * 60);
    day.dark = sun.sunset.addSecs(qint64(m_settings.darkOffset) * 60);
    if (day.light >= day.dark) {
        return ScheduleDay{ScheduleDay::DarkAllDay, {}, {}};
    }
    return day;
}

bool SchedulePlan::darkAt(const QDateTime& moment) const {
    const QDate date = moment.toTimeZone(m_zone).date();
    const std::vector<Event> events = eventsOf(*this, date.addDays(-4), date.addDays(1), m_zone);
    const qsizetype last = lastAtOrBefore(events, moment.toMSecsSinceEpoch());
    return last >= 0 && events[last].dark;
}

std::optional<ScheduleBoundary> SchedulePlan::previous(const QDateTime& moment) const {
    const QDate date = moment.toTimeZone(m_zone).date();
    for (const int days : {kFirstLook, kLongestLook}) {
        const QDate first = date.addDays(-days);
        const std::vector<Event> events = eventsOf(*this, first, date.addDays(1), m_zone);
        const qint64 complete = startOf(first.addDays(1), m_zone).toMSecsSinceEpoch();
        // Back from the event in force to the one that began its run.
        for (qsizetype i = lastAtOrBefore(events, moment.toMSecsSinceEpoch());
             i > 0 && events[i - 1].msecs >= complete; --i) {
            if (events[i - 1].dark != events[i].dark) {
                return boundaryOf(events[i]);
            }
        }
    }
    return std::nullopt;
}

std::optional<ScheduleBoundary> SchedulePlan::next(const QDateTime& moment) const {
    const QDate date = moment.toTimeZone(m_zone).date();
    for (const int days : {kFirstLook, kLongestLook}) {
        const QDate last = date.addDays(days);
        const std::vector<Event> events = eventsOf(*this, date.addDays(-4), last, m_zone);
        const qint64 complete = startOf(last, m_zone).toMSecsSinceEpoch();
        const qsizetype now = lastAtOrBefore(events, moment.toMSecsSinceEpoch());
        if (now < 0) {
            return std::nullopt;
        }
        for (qsizetype i = now + 1; i < qsizetype(events.size()) && events[i].msecs < complete;
             ++i) {
            if (events[i].dark != events[now].dark) {
                return boundaryOf(events[i]);
            }
        }
    }
    return std::nullopt;
}
