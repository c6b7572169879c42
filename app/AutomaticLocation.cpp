#include "app/AutomaticLocation.h"

#include "platform/core/Bundle.h"
#include "platform/storage/UserDefaults.h"
#include "schedule/ScheduleSettings.h"

AutomaticLocation::AutomaticLocation(UserDefaults& defaults, std::chrono::milliseconds bound,
                                     QObject* parent)
    : QObject(parent), m_defaults(defaults), m_service(Bundle::main().bundleIdentifier()) {
    m_service.setBound(bound);
    connect(&m_service, &LocationService::located, this, &AutomaticLocation::store);
    connect(&m_service, &LocationService::failed, this, &AutomaticLocation::setProblem);
    connect(&m_defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == ScheduleKeys::automaticLocation) {
            follow();
        }
    });
    follow();
}

void AutomaticLocation::follow() {
    const bool on = m_defaults.boolForKey(ScheduleKeys::automaticLocation);
    if (on == m_on) {
        return;
    }
    m_on = on;
    if (on) {
        m_problem.clear();
        m_service.locate();
    } else {
        // Turned off: no more asking, and an answer still on its way is dropped. The
        // coordinates it stored stay, as the place the schedule goes on using until the user
        // picks another.
        m_service.cancel();
        m_problem.clear();
    }
    Q_EMIT changed();
}

void AutomaticLocation::store(double latitude, double longitude) {
    // The place first: for a moment the picked place's name would otherwise stand beside the
    // service's coordinates.
    m_defaults.removeObjectForKey(ScheduleKeys::place);
    m_defaults.setObject(ScheduleSettings::rounded(latitude), ScheduleKeys::latitude);
    m_defaults.setObject(ScheduleSettings::rounded(longitude), ScheduleKeys::longitude);
    setProblem(QString());
}

void AutomaticLocation::setProblem(const QString& problem) {
    m_problem = problem;
    Q_EMIT changed();
}
