#pragma once

#include "platform/location/LocationService.h"

#include <QObject>
#include <QString>

#include <chrono>

class UserDefaults;

// The schedule's place from the location service, while the user has ScheduleAutomaticLocation
// on: asked when this is made with the key on and whenever the key turns on, never otherwise.
// A position is stored as ScheduleLatitude and ScheduleLongitude, two decimals only, in place
// of any picked place (SchedulePlace goes). A failure leaves what was stored and is kept as
// problem() for the preferences and --diagnose.
class AutomaticLocation : public QObject {
    Q_OBJECT
public:
    explicit AutomaticLocation(UserDefaults& defaults,
                               std::chrono::milliseconds bound = LocationService::defaultBound,
                               QObject* parent = nullptr);

    // Why the last request gave no position, for the user; empty when it did, while asking,
    // and while the key is off.
    QString problem() const { return m_problem; }
    bool isLocating() const { return m_service.isLocating(); }

Q_SIGNALS:
    // problem() or isLocating() changed.
    void changed();

private:
    void follow();
    void store(double latitude, double longitude);
    void setProblem(const QString& problem);

    UserDefaults& m_defaults;
    LocationService m_service;
    bool m_on = false;
    QString m_problem;
};
