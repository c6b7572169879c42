#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QDBusPendingCallWatcher;
class QGeoPositionInfoSource;

// Asks the system's location service (GeoClue, on the system bus) once for where the machine
// is, through Qt Positioning's geoclue2 plugin and no other, so no lookup of ours or of another
// plugin ever goes out. Nothing of Qt Positioning is created, and nothing is asked, before
// locate(). Every request ends with located() or failed(), never both, always from the event
// loop; one that GeoClue leaves unanswered ends at its bound.
class LocationService : public QObject {
    Q_OBJECT
public:
    // Below D-Bus's 25 s reply timeout: GeoClue holds a request unanswered while it waits for
    // the desktop's location agent, and that is told as no answer, not as a refusal.
    static constexpr std::chrono::milliseconds defaultBound{20000};
    // The plugin refuses a request bounded by less.
    static constexpr std::chrono::milliseconds shortestBound{1000};

    // `desktopId`: the application's desktop file name without ".desktop", which GeoClue
    // authorises the request by.
    explicit LocationService(const QString& desktopId, QObject* parent = nullptr);
    ~LocationService() override;

    std::chrono::milliseconds bound() const { return m_bound; }
    // For the next request; at least shortestBound.
    void setBound(std::chrono::milliseconds bound);

    // Starts a request; does nothing while one is running.
    void locate();
    // Drops the request in progress: neither signal comes for it.
    void cancel();
    bool isLocating() const { return m_locating; }

Q_SIGNALS:
    void located(double latitude, double longitude);
    // `reason` is a sentence for the user, e.g. "location access was refused".
    void failed(const QString& reason);

private:
    // Told: the plugin has ended its request (a position or an error came from it).
    enum class Ending { Told, Dropped };

    void serviceChecked(QDBusPendingCallWatcher* call);
    void askPlugin();
    void askWhetherGeoClueIsThere();
    void finish(Ending ending);
    void releaseSource(Ending ending);
    void fail(const QString& reason, Ending ending = Ending::Dropped);
    QString timeoutReason() const;

    QString m_desktopId;
    std::chrono::milliseconds m_bound = defaultBound;
    bool m_locating = false;
    quint64 m_request = 0;  // counts requests, so an answer queued for an old one is dropped
    std::chrono::milliseconds m_requestBound = defaultBound;
    QDeadlineTimer m_requestEnd;
    QTimer m_deadline;
    QDBusPendingCallWatcher* m_check = nullptr;
    QGeoPositionInfoSource* m_source = nullptr;
};
