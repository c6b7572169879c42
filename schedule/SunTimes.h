#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

// Sunrise and sunset for one local day, by the NOAA solar formulas with the standard -0.833°
// horizon (refraction and the sun's radius). A pure function of its arguments.
struct SunDay {
    enum Kind {
        RisesAndSets,
        AlwaysUp,    // the sun does not set: light all day
        AlwaysDown,  // the sun does not rise: dark all day
    };
    Kind kind = RisesAndSets;
    // In `zone`, valid only for RisesAndSets.
    QDateTime sunrise;
    QDateTime sunset;
};

namespace SunTimes {

// latitude in degrees north (-90..90), longitude in degrees east (-180..180).
SunDay on(QDate date, double latitude, double longitude, const QTimeZone& zone);

}  // namespace SunTimes
