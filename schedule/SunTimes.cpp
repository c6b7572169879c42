#include "schedule/SunTimes.h"

#include "schedule/WallTime.h"

#include <QTime>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMsPerDay = 86400000.0;
// The Julian day of the Unix epoch, and of J2000.0 (2000-01-01 12:00 TT).
constexpr double kJulianDayOfEpoch = 2440587.5;
constexpr double kJ2000 = 2451545.0;
// The sun's centre 0.833° below the horizon: refraction (34') and the sun's radius (16').
constexpr double kZenith = 90.833;

double radians(double degrees) {
    return degrees * kPi / 180.0;
}
double degrees(double radians) {
    return radians * 180.0 / kPi;
}

struct SolarPosition {
    double declination;     // degrees
    double equationOfTime;  // minutes, apparent minus mean solar time
};

// The NOAA solar position at a moment given as a Julian day.
SolarPosition positionAt(double julianDay) {
    const double t = (julianDay - kJ2000) / 36525.0;  // Julian centuries since J2000.0
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double m = radians(meanAnomaly);
    const double equationOfCenter = std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                                    std::sin(2 * m) * (0.019993 - 0.000101 * t) +
                                    std::sin(3 * m) * 0.000289;
    const double trueLongitude = meanLongitude + equationOfCenter;
    const double omega = radians(125.04 - 1934.136 * t);
    const double apparentLongitude = trueLongitude - 0.00569 - 0.00478 * std::sin(omega);
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = radians(meanObliquity + 0.00256 * std::cos(omega));

    SolarPosition position;
    position.declination =
        degrees(std::asin(std::sin(obliquity) * std::sin(radians(apparentLongitude))));
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l0 = radians(meanLongitude);
    position.equationOfTime = 4.0 * degrees(y * std::sin(2 * l0) - 2 * eccentricity * std::sin(m) +
                                            4 * eccentricity * y * std::sin(m) * std::cos(2 * l0) -
                                            0.5 * y * y * std::sin(4 * l0) -
                                            1.25 * eccentricity * eccentricity * std::sin(2 * m));
    return position;
}

double julianDayOf(qint64 msecsSinceEpoch) {
    return double(msecsSinceEpoch) / kMsPerDay + kJulianDayOfEpoch;
}

// The sun's transit over `longitude` nearest to `julianDay`: at 12:00 UTC less four minutes a
// degree east, corrected by the equation of time.
double transitNear(double julianDay, double longitude, double equationOfTime) {
    const double utcMidnight = std::floor(julianDay - 0.5) + 0.5;
    double transit = utcMidnight + (720.0 - 4.0 * longitude - equationOfTime) / 1440.0;
    while (transit - julianDay > 0.5) {
        transit -= 1;
    }
    while (julianDay - transit > 0.5) {
        transit += 1;
    }
    return transit;
}

QDateTime inZone(double julianDay, const QTimeZone& zone) {
    const qint64 msecs = std::llround((julianDay - kJulianDayOfEpoch) * kMsPerDay / 1000.0) * 1000;
    return QDateTime::fromMSecsSinceEpoch(msecs, zone);
}

}  // namespace

namespace SunTimes {

SunDay on(QDate date, double latitude, double longitude, const QTimeZone& zone) {
    // Start from local noon (the zone's offset then), then take the position at the transit
    // this gives and place the transit again: the sun moves little in the hours between.
    const double noon = julianDayOf(WallTime::at(date, QTime(12, 0), zone).toMSecsSinceEpoch());
    double transit = transitNear(noon, longitude, positionAt(noon).equationOfTime);
    const SolarPosition position = positionAt(transit);
    transit = transitNear(transit, longitude, position.equationOfTime);

    const double phi = radians(latitude);
    const double delta = radians(position.declination);
    const double cosHourAngle = std::cos(radians(kZenith)) / (std::cos(phi) * std::cos(delta)) -
                                std::tan(phi) * std::tan(delta);
    SunDay day;
    if (cosHourAngle > 1) {
        day.kind = SunDay::AlwaysDown;
        return day;
    }
    if (cosHourAngle < -1) {
        day.kind = SunDay::AlwaysUp;
        return day;
    }
    const double hourAngle = degrees(std::acos(cosHourAngle));  // 15° an hour
    day.sunrise = inZone(transit - hourAngle / 360.0, zone);
    day.sunset = inZone(transit + hourAngle / 360.0, zone);
    return day;
}

}  // namespace SunTimes
