#pragma once

#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>

// The schedule as the user set it, read from the settings file's keys and checked: a value
// that is not usable is told (naming its key), never guessed.
namespace ScheduleKeys {
inline const QString mode = QStringLiteral("ScheduleMode");                // 0 off, 1 fixed, 2 sun
inline const QString darkTime = QStringLiteral("ScheduleDarkTime");        // "HH:MM", local
inline const QString lightTime = QStringLiteral("ScheduleLightTime");      // "HH:MM", local
inline const QString darkOffset = QStringLiteral("ScheduleDarkOffset");    // minutes after sunset
inline const QString lightOffset = QStringLiteral("ScheduleLightOffset");  // minutes after sunrise
inline const QString latitude = QStringLiteral("ScheduleLatitude");        // degrees north
inline const QString longitude = QStringLiteral("ScheduleLongitude");      // degrees east
// The name of the place the coordinates came from (a city picked from the zone table), shown
// to the user; absent for typed coordinates.
inline const QString place = QStringLiteral("SchedulePlace");
// true: the coordinates come from the location service (asked only then).
inline const QString automaticLocation = QStringLiteral("ScheduleAutomaticLocation");
}  // namespace ScheduleKeys

struct ScheduleSettings {
    enum class Mode { Off = 0, FixedTimes = 1, Sun = 2 };
    Mode mode = Mode::Off;
    QTime darkTime{19, 0};
    QTime lightTime{7, 0};
    int darkOffset = 0;   // minutes, -720..720
    int lightOffset = 0;  // minutes, -720..720
    // Both or neither; neither means "from the time zone".
    std::optional<double> latitude;
    std::optional<double> longitude;
    QString place;
    bool automaticLocation = false;

    // Coordinates are kept to two decimals (about a kilometre): no more of where the user is
    // than the schedule needs.
    static double rounded(double degrees);
};

struct ScheduleSettingsError {
    QString key;      // the key at fault, e.g. "ScheduleLatitude"
    QString message;  // what is wrong with it, e.g. "ScheduleLatitude is 123, not within -90..90"
};

struct ParsedSchedule {
    ScheduleSettings settings;  // the defaults (mode Off) whenever error is set
    std::optional<ScheduleSettingsError> error;
};

// `value(key)` answers the settings file's value, an invalid QVariant when absent. Every
// present key is checked whatever the mode, so a bad value is told even while the schedule is
// off (the panel shows it); the error is the first key at fault, in the order above, then the
// pairing of the coordinates, then fixed times that are the same.
ParsedSchedule parseSchedule(const std::function<QVariant(const QString&)>& value);
