#include "schedule/ScheduleLocation.h"

#include "schedule/ZoneTable.h"

#include <cmath>

ResolvedLocation resolveLocation(const ScheduleSettings& settings, const ZoneTable& table,
                                 const QString& zone) {
    if (settings.latitude && settings.longitude) {
        ScheduleLocation location;
        location.source = settings.automaticLocation ? ScheduleLocation::Automatic
                          : settings.place.isEmpty() ? ScheduleLocation::Coordinates
                                                     : ScheduleLocation::Place;
        location.latitude = *settings.latitude;
        location.longitude = *settings.longitude;
        location.name = settings.place;
        return {location, {}};
    }
    if (const std::optional<ZoneLocation> found = table.find(zone)) {
        ScheduleLocation location;
        location.source = ScheduleLocation::TimeZone;
        location.latitude = ScheduleSettings::rounded(found->latitude);
        location.longitude = ScheduleSettings::rounded(found->longitude);
        location.name = found->city;
        location.zone = zone;
        return {location, {}};
    }
    if (table.isEmpty()) {
        return {std::nullopt,
                QStringLiteral("the system's table of time zones (tzdata's zone.tab) cannot be "
                               "read, so the time zone gives no place; choose a place")};
    }
    return {std::nullopt,
            QStringLiteral("the time zone %1 has no place in the system's table of time zones; "
                           "choose a place")
                .arg(zone.isEmpty() ? QStringLiteral("(unnamed)") : zone)};
}

QString describeLocation(const ScheduleLocation& location) {
    const QString coordinates =
        QStringLiteral("%1\u00b0 %2, %3\u00b0 %4")
            .arg(std::abs(location.latitude), 0, 'f', 2)
            .arg(location.latitude < 0 ? QStringLiteral("S") : QStringLiteral("N"))
            .arg(std::abs(location.longitude), 0, 'f', 2)
            .arg(location.longitude < 0 ? QStringLiteral("W") : QStringLiteral("E"));
    switch (location.source) {
        case ScheduleLocation::TimeZone:
            return QStringLiteral("%1 (from the time zone %2), %3")
                .arg(location.name, location.zone, coordinates);
        case ScheduleLocation::Place:
            return QStringLiteral("%1, %2").arg(location.name, coordinates);
        case ScheduleLocation::Automatic:
            return QStringLiteral("%1 (from the location service)").arg(coordinates);
        case ScheduleLocation::Coordinates:
            break;
    }
    return coordinates;
}
