#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The schedule as `lumenswap --schedule` and `--diagnose` tell it, from the user's settings
// and the system's time zone.
namespace ScheduleText {

struct Lines {
    QStringList lines;  // "label: value", in order
    QString problem;    // why the settings are unusable; empty when they are not
};

// The mode, the place, the day `on` (today when invalid) and the next switch.
Lines describe(QDate on);

// What `lumenswap --schedule [--on DATE]` prints; 1 with the cause when the settings are
// unusable or the date is not one.
int print(const QString& onDate);

}  // namespace ScheduleText
