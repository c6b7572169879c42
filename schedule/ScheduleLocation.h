#pragma once

#include "schedule/ScheduleSettings.h"

#include <QString>

#include <optional>

class ZoneTable;

// Where the sun is watched from: the place the user typed or picked, the one the location
// service gave, or else the principal place of the system's time zone.
struct ScheduleLocation {
    enum Source { TimeZone, Place, Coordinates, Automatic };
    Source source = TimeZone;
    double latitude = 0;
    double longitude = 0;
    QString name;  // "Berlin"; empty for typed coordinates
    QString zone;  // the zone it was taken from, for Source TimeZone
};

struct ResolvedLocation {
    std::optional<ScheduleLocation> location;
    QString error;  // why there is none, for the user
};

// `zone` is the system's time zone's identifier ("Europe/Berlin").
ResolvedLocation resolveLocation(const ScheduleSettings& settings, const ZoneTable& table,
                                 const QString& zone);

// "Berlin (from the time zone Europe/Berlin), 52.50° N, 13.37° E"
QString describeLocation(const ScheduleLocation& location);
