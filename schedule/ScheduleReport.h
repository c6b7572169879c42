#pragma once

#include "schedule/SchedulePlan.h"
#include "schedule/ScheduleSettings.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The schedule in words, as the preferences, --schedule and --diagnose show it.
namespace ScheduleReport {

// "off", "fixed times: dark at 19:00, light at 07:00", "sunset to sunrise (dark 30 minutes
// after sunset, light at sunrise)"
QString mode(const ScheduleSettings& settings);
// "light at 07:15, dark at 19:56", "light all day", "dark all day"
QString day(const ScheduleDay& day);
// "dark at 16:02 today", "light at 08:14 tomorrow", "light at 08:14 on 2026-12-24"; `now`
// names the days.
QString boundary(const ScheduleBoundary& boundary, const QDateTime& now);
// The next two boundaries after now: "Dark at 16:02 today, light at 08:14 tomorrow"; for a
// polar day or night "Light until 08:14 on 2027-01-25" or "Dark for more than a year".
QString upcoming(const SchedulePlan& plan, const QDateTime& now);
// The moment in its local time with its offset, ISO 8601: "2026-12-19T16:02:00+01:00" (also
// "+00:00", never "Z", so every reader sees the same shape).
QString iso(const QDateTime& moment);

}  // namespace ScheduleReport
