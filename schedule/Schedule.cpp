#include "schedule/Schedule.h"

#include "platform/clock/SleepWatch.h"
#include "platform/clock/TimeZoneWatch.h"
#include "platform/clock/WallClockTimer.h"
#include "schedule/HeldChoice.h"
#include "schedule/ZoneTable.h"

#include "platform/core/Clock.h"

#include <QDBusConnection>

namespace {

// The zone's identifier as the zone table names it: TZ first, then the localtime link.
QString systemZoneId() {
    return QString::fromUtf8(Schedule::systemZone().id());
}

}  // namespace

Schedule::Schedule(Callbacks callbacks, QObject* parent)
    : QObject(parent), m_callbacks(std::move(callbacks)) {}

Schedule::~Schedule() = default;

QTimeZone Schedule::systemZone() {
    return QTimeZone::systemTimeZone();
}

QString Schedule::localtimePath() {
    return QStringLiteral("/etc/localtime");
}

Schedule::Reading Schedule::read(const std::function<QVariant(const QString&)>& setting) {
    Reading reading;
    reading.parsed = parseSchedule(setting);
    if (reading.parsed.error) {
        reading.problem = reading.parsed.error->message;
        return reading;
    }
    const ScheduleSettings& settings = reading.parsed.settings;
    if (settings.mode == ScheduleSettings::Mode::Off) {
        return reading;
    }
    double latitude = 0;
    double longitude = 0;
    if (settings.mode == ScheduleSettings::Mode::Sun) {
        // Read only when the time zone is to give the place.
        const ZoneTable table = settings.latitude ? ZoneTable() : ZoneTable::load();
        const ResolvedLocation resolved = resolveLocation(settings, table, systemZoneId());
        if (!resolved.location) {
            reading.problem = resolved.error;
            return reading;
        }
        reading.location = resolved.location;
        latitude = resolved.location->latitude;
        longitude = resolved.location->longitude;
    }
    reading.plan.emplace(settings, latitude, longitude, systemZone());
    return reading;
}

std::optional<HeldChoice> Schedule::heldAt(const SchedulePlan& plan, const QDateTime& now) {
    const std::optional<HeldChoice> choice = HeldChoices::load();
    if (!choice) {
        return std::nullopt;
    }
    // A choice made since the last boundary stands; an older one has had its time (and one
    // dated in the future is a clock set back since).
    const std::optional<ScheduleBoundary> last = plan.previous(now);
    if ((last && choice->madeAt < last->at) || choice->madeAt > now) {
        return std::nullopt;
    }
    return choice;
}

void Schedule::start() {
    m_started = true;
    evaluate();
}

void Schedule::reload() {
    // Several keys set together (a place's two coordinates) make one evaluation.
    if (!m_started || m_reloadQueued) {
        return;
    }
    m_reloadQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_reloadQueued = false;
            evaluate();
        },
        Qt::QueuedConnection);
}

void Schedule::appearanceChanged(bool dark) {
    if (m_applying && *m_applying == dark) {
        m_applying.reset();
        return;
    }
    if (!m_plan) {
        return;
    }
    // Held until the next boundary: also across a restart, so it is written down.
    HeldChoices::save({dark, Clock::now().toUTC()});
    m_held = dark;
    Q_EMIT changed();
}

void Schedule::follow(bool on) {
    if (!on) {
        m_timer.reset();
        m_sleep.reset();
        m_zone.reset();
        return;
    }
    if (m_timer) {
        return;
    }
    m_timer = std::make_unique<WallClockTimer>();
    connect(m_timer.get(), &WallClockTimer::fired, this, &Schedule::evaluate);
    connect(m_timer.get(), &WallClockTimer::clockChanged, this, &Schedule::evaluate);
    // The system bus only while a schedule runs: nothing of it weighs on a start without one.
    const QDBusConnection system = QDBusConnection::systemBus();
    m_sleep = std::make_unique<SleepWatch>(system);
    connect(m_sleep.get(), &SleepWatch::resumed, this, &Schedule::evaluate);
    m_zone = std::make_unique<TimeZoneWatch>(
        system, m_callbacks.localtimePath.isEmpty() ? localtimePath() : m_callbacks.localtimePath);
    connect(m_zone.get(), &TimeZoneWatch::changed, this, &Schedule::evaluate);
}

void Schedule::evaluate() {
    Reading reading = read(m_callbacks.setting);
    m_parsed = reading.parsed;
    m_problem = reading.problem;
    m_location = reading.location;
    m_plan = std::move(reading.plan);
    m_next.reset();
    m_held.reset();
    if (!m_plan) {
        follow(false);
        Q_EMIT changed();
        return;
    }
    follow(true);
    const QDateTime now = Clock::now().toTimeZone(systemZone());
    bool wanted = m_plan->darkAt(now);
    if (const std::optional<HeldChoice> choice = heldAt(*m_plan, now)) {
        wanted = choice->dark;
        m_held = choice->dark;
    } else {
        HeldChoices::forget();
    }
    const std::optional<bool> current = m_callbacks.appearance();
    if (current && *current != wanted && !m_held) {
        m_applying = wanted;
        m_callbacks.apply(wanted, [this] { m_applying.reset(); });
    }
    m_next = m_plan->next(now);
    if (m_next) {
        m_timer->arm(m_next->at);
    } else {
        m_timer->disarm();
    }
    Q_EMIT changed();
}
