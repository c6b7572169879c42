#include "platform/location/LocationService.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGeoPositionInfoSource>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.GeoClue2");
const QString kManagerPath = QStringLiteral("/org/freedesktop/GeoClue2/Manager");
const QString kManagerInterface = QStringLiteral("org.freedesktop.GeoClue2.Manager");

// The backstop past the plugin's own bound, for a plugin that never tells its end (it reads
// the position with blocking calls once GeoClue has signalled it).
constexpr std::chrono::milliseconds kGrace{2000};

QString notAvailable() {
    return QStringLiteral("the location service (GeoClue) is not available");
}

QString refused() {
    return QStringLiteral("location access was refused");
}

}  // namespace

LocationService::LocationService(const QString& desktopId, QObject* parent)
    : QObject(parent), m_desktopId(desktopId) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(timeoutReason()); });
}

LocationService::~LocationService() {
    finish();
}

void LocationService::setBound(std::chrono::milliseconds bound) {
    m_bound = std::max(bound, shortestBound);
}

void LocationService::locate() {
    if (m_locating) {
        return;
    }
    m_locating = true;
    m_requestBound = m_bound;
    m_requestEnd = QDeadlineTimer(m_requestBound);
    m_deadline.start(m_requestBound + kGrace);

    // Whether GeoClue is there, and has any way to find the position, is asked of it first,
    // without waiting: Qt's plugin reads the service's accuracy with a blocking call, which
    // would also start GeoClue on the spot, and its errors do not tell a missing service from
    // a refusal.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        const quint64 request = m_request;
        QMetaObject::invokeMethod(
            this,
            [this, request] {
                if (request == m_request) {
                    fail(notAvailable() + QStringLiteral(": there is no system bus"));
                }
            },
            Qt::QueuedConnection);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kManagerPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kManagerInterface << QStringLiteral("AvailableAccuracyLevel");
    m_check = new QDBusPendingCallWatcher(bus.asyncCall(get, int(m_requestBound.count())), this);
    connect(m_check, &QDBusPendingCallWatcher::finished, this, &LocationService::serviceChecked);
}

void LocationService::cancel() {
    finish();
}

void LocationService::serviceChecked(QDBusPendingCallWatcher* call) {
    m_check = nullptr;
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        switch (reply.error().type()) {
            case QDBusError::ServiceUnknown:
            case QDBusError::NameHasNoOwner:
            case QDBusError::Disconnected:
                fail(notAvailable());
                return;
            case QDBusError::AccessDenied:
                fail(refused());
                return;
            case QDBusError::NoReply:
            case QDBusError::Timeout:
            case QDBusError::TimedOut:
                fail(timeoutReason());
                return;
            default:
                // Failing to start GeoClue comes as one of the bus's Spawn errors.
                if (reply.error().name().startsWith(
                        QStringLiteral("org.freedesktop.DBus.Error.Spawn"))) {
                    fail(notAvailable() + QStringLiteral(": it could not be started"));
                } else {
                    fail(QStringLiteral("the location service failed: %1")
                             .arg(reply.error().message()));
                }
                return;
        }
    }
    // GeoClue's accuracy level 0: every source of position is turned off in its configuration.
    if (reply.value().variant().toUInt() == 0) {
        fail(QStringLiteral("the location service (GeoClue) has no source of position turned on"));
        return;
    }
    askPlugin();
}

void LocationService::askPlugin() {
    const QVariantMap parameters{{QStringLiteral("desktopId"), m_desktopId}};
    QGeoPositionInfoSource* source =
        QGeoPositionInfoSource::createSource(QStringLiteral("geoclue2"), parameters, this);
    if (!source) {
        fail(QStringLiteral("the location service cannot be asked: Qt's GeoClue plugin "
                            "(libqt6positioning6-plugins) is not installed"));
        return;
    }
    m_source = source;
    connect(source, &QGeoPositionInfoSource::positionUpdated, this,
            [this](const QGeoPositionInfo& info) {
                const QGeoCoordinate where = info.coordinate();
                if (!where.isValid()) {
                    fail(QStringLiteral("the location service gave no usable position"));
                    return;
                }
                finish();
                Q_EMIT located(where.latitude(), where.longitude());
            });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) {
                switch (error) {
                    case QGeoPositionInfoSource::NoError:
                        return;
                    case QGeoPositionInfoSource::AccessError:
                        fail(refused());
                        return;
                    case QGeoPositionInfoSource::UpdateTimeoutError:
                        fail(timeoutReason());
                        return;
                    case QGeoPositionInfoSource::ClosedError:
                        fail(QStringLiteral("the location service stopped before it gave a "
                                            "position"));
                        return;
                    case QGeoPositionInfoSource::UnknownSourceError:
                        break;
                }
                fail(QStringLiteral("the location service failed"));
            });
    // Street level at most, which GeoClue takes from Wi-Fi or the network rather than waking
    // a GPS: the schedule needs the position to a kilometre. (A blocking read of GeoClue's
    // accuracy, which has just answered; a failure comes through errorOccurred at once.)
    source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
    if (m_source != source) {
        return;
    }
    // The plugin's own bound ends the request at GeoClue too (it stops the client); it takes
    // no less than a second, and one left shorter fails at once as a timeout.
    source->requestUpdate(int(m_requestEnd.remainingTime()));
}

void LocationService::finish() {
    ++m_request;
    m_locating = false;
    m_deadline.stop();
    // A check still under way is no longer watched; its answer goes nowhere.
    delete m_check;
    m_check = nullptr;
    if (m_source) {
        // Later, not now: this may run inside one of the source's signals, and the plugin goes
        // on to stop its GeoClue client once that signal returns.
        disconnect(m_source, nullptr, this, nullptr);
        m_source->deleteLater();
        m_source = nullptr;
    }
}

void LocationService::fail(const QString& reason) {
    if (!m_locating) {
        return;
    }
    finish();
    Q_EMIT failed(reason);
}

QString LocationService::timeoutReason() const {
    const double seconds = double(m_requestBound.count()) / 1000.0;
    return QStringLiteral("the location service did not answer within %1 %2")
        .arg(QString::number(seconds),
             seconds == 1.0 ? QStringLiteral("second") : QStringLiteral("seconds"));
}
