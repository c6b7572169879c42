#include "platform/location/LocationService.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariantMap>

#include <optional>
#include <utility>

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

QString stopped() {
    return QStringLiteral("the location service (GeoClue) stopped before it gave a position");
}

// Qt's plugin keeps the last position it was given, to the full precision, in this file of the
// user's data folder (shared by every program using it), which would keep more of where the
// user is than the two decimals the schedule stores. What the file held before `source` was made
// is put back once the source is gone (its destructor writes the file).
void keepPluginFileAsItWas(QGeoPositionInfoSource* source) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/qtposition-geoclue2");
    std::optional<QByteArray> before;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return;  // not ours to touch
        }
        before = file.readAll();
    }
    QObject::connect(source, &QObject::destroyed, [path, before] {
        if (!before) {
            QFile::remove(path);
            return;
        }
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(*before) == before->size()) {
            file.commit();
        }
    });
}

// What the plugin's error says, for the errors other than AccessError.
QString pluginFailure(QGeoPositionInfoSource::Error error, const QString& timeout) {
    switch (error) {
        case QGeoPositionInfoSource::UpdateTimeoutError:
            return timeout;
        case QGeoPositionInfoSource::ClosedError:
            return stopped();
        default:
            return QStringLiteral("the location service failed");
    }
}

}  // namespace

LocationService::LocationService(const QString& desktopId, QObject* parent)
    : QObject(parent), m_desktopId(desktopId) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { fail(timeoutReason(), Ending::Dropped); });
}

LocationService::~LocationService() {
    finish(Ending::Dropped);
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
    finish(Ending::Dropped);
}

void LocationService::serviceChecked(QDBusPendingCallWatcher* call) {
    m_check = nullptr;
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        const QDBusError error = reply.error();
        const QString name = error.name();
        const auto named = [&name](const char* suffix) {
            return name == QLatin1String("org.freedesktop.DBus.Error.") + QLatin1String(suffix);
        };
        if (named("ServiceUnknown") || named("NameHasNoOwner") || named("Disconnected")) {
            fail(notAvailable());
        } else if (named("AccessDenied")) {
            fail(refused());
        } else if (named("NoReply") || named("Timeout") || named("TimedOut")) {
            fail(timeoutReason());
        } else if (name.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn"))) {
            // The bus could not start GeoClue.
            fail(notAvailable() + QStringLiteral(": it could not be started"));
        } else {
            fail(QStringLiteral("the location service failed: %1").arg(error.message()));
        }
        return;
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
        fail(
            QStringLiteral("the location service cannot be asked: Qt's GeoClue plugin "
                           "(libqt6positioning6-plugins) is not installed"));
        return;
    }
    m_source = source;
    keepPluginFileAsItWas(source);
    connect(source, &QGeoPositionInfoSource::positionUpdated, this,
            [this](const QGeoPositionInfo& info) {
                const QGeoCoordinate where = info.coordinate();
                if (!where.isValid()) {
                    fail(QStringLiteral("the location service gave no usable position"),
                         Ending::Told);
                    return;
                }
                finish(Ending::Told);
                Q_EMIT located(where.latitude(), where.longitude());
            });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) {
                if (error == QGeoPositionInfoSource::AccessError) {
                    askWhetherGeoClueIsThere();
                } else if (error != QGeoPositionInfoSource::NoError) {
                    fail(pluginFailure(error, timeoutReason()), Ending::Told);
                }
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

// The plugin tells a refusal and GeoClue gone from the bus (a call it never answered) alike; the
// bus tells them apart.
void LocationService::askWhetherGeoClueIsThere() {
    releaseSource(Ending::Told);
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << kService;
    // The bus itself answers this; a request past its bound still gets a second for it.
    const int timeout = int(std::max<qint64>(m_requestEnd.remainingTime(), 1000));
    m_check =
        new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(ask, timeout), this);
    connect(m_check, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                m_check = nullptr;
                call->deleteLater();
                const QDBusPendingReply<bool> there = *call;
                fail(there.isValid() && !there.value() ? stopped() : refused());
            });
}

void LocationService::finish(Ending ending) {
    ++m_request;
    m_locating = false;
    m_deadline.stop();
    // A check still under way is no longer watched; its answer goes nowhere.
    delete m_check;
    m_check = nullptr;
    releaseSource(ending);
}

void LocationService::releaseSource(Ending ending) {
    if (!m_source) {
        return;
    }
    QGeoPositionInfoSource* source = std::exchange(m_source, nullptr);
    disconnect(source, nullptr, this, nullptr);
    if (ending == Ending::Told) {
        // Later, not now: this runs inside one of the source's signals, and the plugin goes on
        // to stop its GeoClue client once that signal returns.
        source->deleteLater();
    } else {
        // The plugin's request is still running, and deleting the source would leave GeoClue's
        // client started: it goes once the plugin has ended the request (at its bound at the
        // latest) and stopped the client.
        connect(source, &QGeoPositionInfoSource::positionUpdated, source, &QObject::deleteLater);
        connect(source, &QGeoPositionInfoSource::errorOccurred, source, &QObject::deleteLater);
    }
}

void LocationService::fail(const QString& reason, Ending ending) {
    if (!m_locating) {
        return;
    }
    finish(ending);
    Q_EMIT failed(reason);
}

QString LocationService::timeoutReason() const {
    const double seconds = double(m_requestBound.count()) / 1000.0;
    return QStringLiteral("the location service did not answer within %1 %2")
        .arg(QString::number(seconds),
             seconds == 1.0 ? QStringLiteral("second") : QStringLiteral("seconds"));
}
