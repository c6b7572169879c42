#include "schedule/ScheduleReport.h"

namespace {

QString appearanceName(bool dark) {
    return dark ? QStringLiteral("dark") : QStringLiteral("light");
}

QString capitalized(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// To the nearest minute: sun times carry seconds.
QString clock(const QDateTime& moment) {
    return moment.addSecs(30).toString(QStringLiteral("HH:mm"));
}

QString offset(int minutes, const char* event) {
    if (minutes == 0) {
        return QStringLiteral("at %1").arg(QLatin1String(event));
    }
    return QStringLiteral("%1 minutes %2 %3")
        .arg(std::abs(minutes))
        .arg(minutes > 0 ? QStringLiteral("after") : QStringLiteral("before"))
        .arg(QLatin1String(event));
}

}  // namespace

namespace ScheduleReport {

QString mode(const ScheduleSettings& settings) {
    switch (settings.mode) {
        case ScheduleSettings::Mode::Off:
            break;
        case ScheduleSettings::Mode::FixedTimes:
            return QStringLiteral("fixed times: dark at %1, light at %2")
                .arg(settings.darkTime.toString(QStringLiteral("HH:mm")),
                     settings.lightTime.toString(QStringLiteral("HH:mm")));
        case ScheduleSettings::Mode::Sun:
            return QStringLiteral("sunset to sunrise (dark %1, light %2)")
                .arg(offset(settings.darkOffset, "sunset"),
                     offset(settings.lightOffset, "sunrise"));
    }
    return QStringLiteral("off");
}

QString day(const ScheduleDay& day) {
    switch (day.kind) {
        case ScheduleDay::LightAllDay:
            return QStringLiteral("light all day");
        case ScheduleDay::DarkAllDay:
            return QStringLiteral("dark all day");
        case ScheduleDay::LightAndDark:
            break;
    }
    return QStringLiteral("light at %1, dark at %2").arg(clock(day.light), clock(day.dark));
}

QString boundary(const ScheduleBoundary& boundary, const QDateTime& now) {
    const QDate today = now.toTimeZone(boundary.at.timeZone()).date();
    const QDate date = boundary.at.date();
    const QString when = date == today ? QStringLiteral("today")
                         : date == today.addDays(1)
                             ? QStringLiteral("tomorrow")
                             : QStringLiteral("on ") + date.toString(Qt::ISODate);
    return QStringLiteral("%1 at %2 %3")
        .arg(appearanceName(boundary.dark), clock(boundary.at), when);
}

QString upcoming(const SchedulePlan& plan, const QDateTime& now) {
    const std::optional<ScheduleBoundary> first = plan.next(now);
    if (!first) {
        return capitalized(appearanceName(plan.darkAt(now))) +
               QStringLiteral(" for more than a year");
    }
    const std::optional<ScheduleBoundary> second = plan.next(first->at);
    if (!second) {
        return capitalized(boundary(*first, now));
    }
    // The two are a day or more apart only around a polar day or night: say how long it lasts.
    if (first->at.daysTo(second->at) > 1) {
        return capitalized(boundary(*first, now)) +
               QStringLiteral(", then %1 until %2")
                   .arg(appearanceName(first->dark))
                   .arg(second->at.date().toString(Qt::ISODate));
    }
    return capitalized(boundary(*first, now)) + QStringLiteral(", ") + boundary(*second, now);
}

QString iso(const QDateTime& moment) {
    const int offset = moment.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral("%1%2:%3")
               .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace ScheduleReport
