#pragma once

#include "schedule/ScheduleSettings.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

// When the schedule switches: for a day, and around a moment. Boundaries are made from the
// date, the wall-clock time and the zone (never by adding 24 hours). A wall-clock time that a
// spring-forward day skips falls on the first moment after the gap; one that a fall-back day
// repeats falls on its first occurrence.
struct ScheduleBoundary {
    QDateTime at;       // in the plan's zone
    bool dark = false;  // what the appearance becomes at `at`
};

// A day light or dark all day is so from its start to its end, whatever its neighbours' times.
struct ScheduleDay {
    enum Kind { LightAndDark, LightAllDay, DarkAllDay };
    Kind kind = LightAndDark;
    QDateTime light;  // valid for LightAndDark
    QDateTime dark;
};

class SchedulePlan {
public:
    // For FixedTimes the coordinates are not used. For Sun: dark at sunset + darkOffset, light
    // at sunrise + lightOffset; a day whose offsets leave no light between them is dark all
    // day. `settings.mode` must not be Off (a plan of it is light all day, with no boundary).
    SchedulePlan(const ScheduleSettings& settings, double latitude, double longitude,
                 const QTimeZone& zone);

    ScheduleDay day(QDate date) const;
    // What the schedule calls for at `moment`.
    bool darkAt(const QDateTime& moment) const;
    // The last boundary at or before `moment` that changed the appearance, and the first one
    // after it; nullopt when there is none within a year (a polar day or night that long).
    std::optional<ScheduleBoundary> previous(const QDateTime& moment) const;
    std::optional<ScheduleBoundary> next(const QDateTime& moment) const;

private:
    ScheduleSettings m_settings;
    double m_latitude;
    double m_longitude;
    QTimeZone m_zone;
};
