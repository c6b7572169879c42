#include "app/ScheduleText.h"

#include "platform/core/Clock.h"
#include "platform/core/Notices.h"
#include "platform/storage/UserDefaults.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleReport.h"

#include <QCoreApplication>

#include <cstdio>

namespace ScheduleText {

Lines describe(QDate on) {
    const Schedule::Reading reading = Schedule::read(
        [](const QString& key) { return UserDefaults::standard().objectForKey(key); });
    Lines out;
    const QTimeZone zone = Schedule::systemZone();
    const QDateTime now = Clock::now().toTimeZone(zone);
    if (!on.isValid()) {
        on = now.date();
    }
    if (reading.parsed.error) {
        out.problem = reading.problem;
        out.lines << QStringLiteral("mode: off, the settings are unusable: %1").arg(out.problem);
        return out;
    }
    const ScheduleSettings& settings = reading.parsed.settings;
    out.lines << QStringLiteral("mode: %1").arg(ScheduleReport::mode(settings));
    if (settings.mode == ScheduleSettings::Mode::Off) {
        return out;
    }
    out.lines << QStringLiteral("time zone: %1").arg(QString::fromUtf8(zone.id()));
    if (settings.mode == ScheduleSettings::Mode::Sun) {
        out.lines << QStringLiteral("place: %1")
                         .arg(reading.location ? describeLocation(*reading.location)
                                               : reading.problem);
    }
    if (!reading.plan) {
        out.problem = reading.problem;
        return out;
    }
    out.lines << QStringLiteral("%1: %2").arg(on.toString(Qt::ISODate),
                                              ScheduleReport::day(reading.plan->day(on)));
    const std::optional<ScheduleBoundary> next = reading.plan->next(now);
    out.lines << QStringLiteral("next switch: %1")
                     .arg(next ? QStringLiteral("%1 (%2)").arg(ScheduleReport::boundary(*next, now),
                                                               ScheduleReport::iso(next->at))
                               : QStringLiteral("none within a year"));
    if (const std::optional<HeldChoice> held = Schedule::heldAt(*reading.plan, now)) {
        out.lines << QStringLiteral("held by hand: %1 since %2, until the next switch")
                         .arg(held->dark ? QStringLiteral("dark") : QStringLiteral("light"),
                              held->madeAt.toTimeZone(zone).toString(
                                  QStringLiteral("yyyy-MM-dd HH:mm")));
    }
    return out;
}

int print(const QString& onDate) {
    QDate on;
    if (!onDate.isEmpty()) {
        on = QDate::fromString(onDate, Qt::ISODate);
        if (!on.isValid() || onDate.size() != 10) {
            // A usage error, in the session's language; the report's lines stay English.
            std::fprintf(stderr, "lumenswap: %s\n",
                         qPrintable(QCoreApplication::translate(
                                        "ScheduleText",
                                        "--on takes a date as YYYY-MM-DD, not \u201c%1\u201d")
                                        .arg(Notices::brief(onDate))));
            return 2;
        }
    }
    const Lines described = describe(on);
    for (const QString& line : described.lines) {
        std::printf("%s\n", qPrintable(line));
    }
    if (!described.problem.isEmpty()) {
        std::fprintf(stderr, "lumenswap: the schedule cannot run: %s\n",
                     qPrintable(described.problem));
        return 1;
    }
    return 0;
}

}  // namespace ScheduleText
