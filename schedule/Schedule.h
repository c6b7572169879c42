#pragma once

#include "schedule/HeldChoice.h"
#include "schedule/ScheduleLocation.h"
#include "schedule/SchedulePlan.h"
#include "schedule/ScheduleSettings.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class SleepWatch;
class TimeZoneWatch;
class WallClockTimer;
class ZoneTable;

// Switches the appearance by itself at the boundaries the user's schedule gives. On every event
// (its start, a boundary, a resume, the clock set, the time zone changed, the settings changed)
// it works out what the appearance should be now, has it applied if it differs, and arms one
// wall-clock timer for the next boundary; in between it does nothing. A choice made by hand
// holds until the next boundary, also across a restart.
class Schedule : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        // The settings file's value for a key; an invalid QVariant when absent.
        std::function<QVariant(const QString&)> setting;
        // The appearance as last known; nullopt while unknown.
        std::function<std::optional<bool>()> appearance;
        // Switches to `dark` through the application's one owner of the switch; `done` runs
        // once that switch is over.
        std::function<void(bool dark, std::function<void()> done)> apply;
        // The time zone's link to watch; empty: localtimePath(). Tests give one of their own.
        QString localtimePath;
    };

    explicit Schedule(Callbacks callbacks, QObject* parent = nullptr);
    ~Schedule() override;

    // Starts following the schedule: call once the appearance is known.
    void start();
    // The settings changed: read them again and act on them.
    void reload();
    // The known appearance changed. Unless it is the schedule's own switch, it is a choice by
    // hand, held until the next boundary.
    void appearanceChanged(bool dark);

    // The settings as read, with what is wrong with them.
    const ParsedSchedule& settings() const { return m_parsed; }
    // Why the schedule cannot run although it is on (bad settings, no place); empty otherwise.
    QString problem() const { return m_problem; }
    std::optional<ScheduleLocation> location() const { return m_location; }
    // The plan in force; nullopt when off or unusable.
    const std::optional<SchedulePlan>& plan() const { return m_plan; }
    // The next switch it will make; nullopt when off, unusable, or none within a year.
    std::optional<ScheduleBoundary> nextSwitch() const { return m_next; }
    // The appearance held by hand against the schedule, if one is.
    std::optional<bool> held() const { return m_held; }

    // What the settings give, worked out for the system's time zone now: the same reading the
    // running schedule makes, for the command line and the preferences.
    struct Reading {
        ParsedSchedule parsed;
        std::optional<ScheduleLocation> location;
        std::optional<SchedulePlan> plan;
        QString problem;
    };
    static Reading read(const std::function<QVariant(const QString&)>& setting);
    // The choice made by hand that still stands at `now`: made since the last boundary.
    static std::optional<HeldChoice> heldAt(const SchedulePlan& plan, const QDateTime& now);
    // The system's time zone now; the TZ variable wins, as for the C library.
    static QTimeZone systemZone();
    // The link whose replacement changes the system's time zone.
    static QString localtimePath();

Q_SIGNALS:
    // The settings, the next switch or the hold changed.
    void changed();

private:
    void evaluate();
    void follow(bool on);

    Callbacks m_callbacks;
    ParsedSchedule m_parsed;
    QString m_problem;
    std::optional<ScheduleLocation> m_location;
    std::optional<SchedulePlan> m_plan;
    std::optional<ScheduleBoundary> m_next;
    std::optional<bool> m_held;
    std::optional<bool> m_applying;  // the schedule's own switch in progress
    bool m_started = false;
    bool m_reloadQueued = false;
    std::unique_ptr<WallClockTimer> m_timer;
    std::unique_ptr<SleepWatch> m_sleep;
    std::unique_ptr<TimeZoneWatch> m_zone;
};
