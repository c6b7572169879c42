// A stand-in for GeoClue 2 (org.freedesktop.GeoClue2) on the system bus the environment names,
// for what the real daemon cannot be made to do here: give a position (this machine has no
// GPS, Wi-Fi or network location, and GeoClue 2.6 has no static source), or refuse one on
// request. It serves the Manager, one Client and one Location as Qt's geoclue2 plugin uses
// them, and writes every call and property access it gets to the log, one line each.
//
//   geoclue_stand_in --log FILE [--available-accuracy N] [--get-client answer|silent|deny|exit]
//                    [--start answer|quiet|silent|deny] [--location LAT,LON,ACCURACY]
//
// answer: replies (Start then signals the location); quiet: Start replies but no location
// ever comes; silent: never replies, as GeoClue waiting for the desktop's agent; deny:
// org.freedesktop.DBus.Error.AccessDenied, as GeoClue refusing the application; exit: GeoClue
// gone without a reply.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDateTime>
#include <QFile>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.GeoClue2");
const QString kClientPath = QStringLiteral("/org/freedesktop/GeoClue2/Client/1");
const QString kLocationPath = QStringLiteral("/org/freedesktop/GeoClue2/Location/1");

QFile logFile;

void note(const QString& line) {
    logFile.write(line.toUtf8() + '\n');
    logFile.flush();
}

struct Options {
    uint availableAccuracy = 4;  // city, what the real daemon offers here from its Wi-Fi source
    QString getClient = QStringLiteral("answer");
    QString start = QStringLiteral("answer");
    double latitude = 0;
    double longitude = 0;
    double accuracy = 0;
};

Options options;

}  // namespace

// GeoClue's timestamp: seconds and microseconds since the epoch.
struct Timestamp {
    quint64 seconds = 0;
    quint64 microseconds = 0;
};
Q_DECLARE_METATYPE(Timestamp)

QDBusArgument& operator<<(QDBusArgument& argument, const Timestamp& stamp) {
    argument.beginStructure();
    argument << stamp.seconds << stamp.microseconds;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Timestamp& stamp) {
    argument.beginStructure();
    argument >> stamp.seconds >> stamp.microseconds;
    argument.endStructure();
    return argument;
}

class ManagerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Manager")
    Q_PROPERTY(bool InUse READ inUse)
    Q_PROPERTY(uint AvailableAccuracyLevel READ availableAccuracyLevel)
public:
    explicit ManagerAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {}

    bool inUse() const {
        note(QStringLiteral("Get InUse"));
        return false;
    }
    uint availableAccuracyLevel() const {
        note(QStringLiteral("Get AvailableAccuracyLevel"));
        return options.availableAccuracy;
    }

public Q_SLOTS:
    QDBusObjectPath GetClient(const QDBusMessage& message) {
        note(QStringLiteral("GetClient"));
        if (options.getClient == QLatin1String("silent")) {
            message.setDelayedReply(true);
        } else if (options.getClient == QLatin1String("exit")) {
            std::fflush(nullptr);
            ::_exit(0);
        } else if (options.getClient == QLatin1String("deny")) {
            message.setDelayedReply(true);
            QDBusConnection::systemBus().send(message.createErrorReply(
                QDBusError::AccessDenied, QStringLiteral("Not allowed for this user")));
        }
        return QDBusObjectPath(kClientPath);
    }
};

class LocationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Location")
    Q_PROPERTY(double Latitude READ latitude)
    Q_PROPERTY(double Longitude READ longitude)
    Q_PROPERTY(double Accuracy READ accuracy)
    Q_PROPERTY(double Altitude READ altitude)
    Q_PROPERTY(double Speed READ speed)
    Q_PROPERTY(double Heading READ heading)
    Q_PROPERTY(QString Description READ description)
    Q_PROPERTY(Timestamp Timestamp READ timestamp)
public:
    explicit LocationAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {}

    double latitude() const { return read(QStringLiteral("Latitude"), options.latitude); }
    double longitude() const { return read(QStringLiteral("Longitude"), options.longitude); }
    double accuracy() const { return read(QStringLiteral("Accuracy"), options.accuracy); }
    // GeoClue's values for "not known".
    double altitude() const { return read(QStringLiteral("Altitude"), -1.7976931348623157e308); }
    double speed() const { return read(QStringLiteral("Speed"), -1); }
    double heading() const { return read(QStringLiteral("Heading"), -1); }
    QString description() const {
        note(QStringLiteral("Get Description"));
        return QStringLiteral("stand-in");
    }
    Timestamp timestamp() const {
        note(QStringLiteral("Get Timestamp"));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        return Timestamp{quint64(now / 1000), quint64(now % 1000) * 1000};
    }

private:
    static double read(const QString& name, double value) {
        note(QStringLiteral("Get ") + name);
        return value;
    }
};

class ClientAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Client")
    Q_PROPERTY(QDBusObjectPath Location READ location)
    Q_PROPERTY(uint DistanceThreshold READ distanceThreshold WRITE setDistanceThreshold)
    Q_PROPERTY(uint TimeThreshold READ timeThreshold WRITE setTimeThreshold)
    Q_PROPERTY(QString DesktopId READ desktopId WRITE setDesktopId)
    Q_PROPERTY(
        uint RequestedAccuracyLevel READ requestedAccuracyLevel WRITE setRequestedAccuracyLevel)
    Q_PROPERTY(bool Active READ active)
public:
    explicit ClientAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {}

    QDBusObjectPath location() const {
        note(QStringLiteral("Get Location"));
        return QDBusObjectPath(m_located ? kLocationPath : QStringLiteral("/"));
    }
    uint distanceThreshold() const { return m_distanceThreshold; }
    void setDistanceThreshold(uint value) {
        note(QStringLiteral("Set DistanceThreshold %1").arg(value));
        m_distanceThreshold = value;
    }
    uint timeThreshold() const { return m_timeThreshold; }
    void setTimeThreshold(uint value) {
        note(QStringLiteral("Set TimeThreshold %1").arg(value));
        m_timeThreshold = value;
    }
    QString desktopId() const { return m_desktopId; }
    void setDesktopId(const QString& value) {
        note(QStringLiteral("Set DesktopId %1").arg(value));
        m_desktopId = value;
    }
    uint requestedAccuracyLevel() const { return m_accuracyLevel; }
    void setRequestedAccuracyLevel(uint value) {
        note(QStringLiteral("Set RequestedAccuracyLevel %1").arg(value));
        m_accuracyLevel = value;
    }
    bool active() const { return m_active; }

public Q_SLOTS:
    void Start(const QDBusMessage& message) {
        note(QStringLiteral("Start"));
        // As GeoClue: no authorisation without the application's desktop id.
        if (m_desktopId.isEmpty() || options.start == QLatin1String("deny")) {
            message.setDelayedReply(true);
            QDBusConnection::systemBus().send(message.createErrorReply(
                QDBusError::AccessDenied,
                QStringLiteral("'%1' disallowed by configuration").arg(m_desktopId)));
            return;
        }
        if (options.start == QLatin1String("silent")) {
            message.setDelayedReply(true);
            return;
        }
        m_active = true;
        if (options.start == QLatin1String("answer")) {
            // After the reply, as GeoClue finds the position a moment after starting.
            QTimer::singleShot(50, this, [this] {
                m_located = true;
                note(QStringLiteral("LocationUpdated"));
                Q_EMIT LocationUpdated(QDBusObjectPath(QStringLiteral("/")),
                                       QDBusObjectPath(kLocationPath));
            });
        }
    }
    void Stop() {
        note(QStringLiteral("Stop"));
        m_active = false;
    }

Q_SIGNALS:
    void LocationUpdated(const QDBusObjectPath& oldLocation, const QDBusObjectPath& newLocation);

private:
    uint m_distanceThreshold = 0;
    uint m_timeThreshold = 0;
    QString m_desktopId;
    uint m_accuracyLevel = 0;
    bool m_active = false;
    bool m_located = false;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption logOption(QStringLiteral("log"), QString(), QStringLiteral("file"));
    const QCommandLineOption accuracyOption(QStringLiteral("available-accuracy"), QString(),
                                            QStringLiteral("level"));
    const QCommandLineOption getClientOption(QStringLiteral("get-client"), QString(),
                                             QStringLiteral("mode"));
    const QCommandLineOption startOption(QStringLiteral("start"), QString(),
                                         QStringLiteral("mode"));
    const QCommandLineOption locationOption(QStringLiteral("location"), QString(),
                                            QStringLiteral("lat,lon,accuracy"));
    parser.addOptions({logOption, accuracyOption, getClientOption, startOption, locationOption});
    parser.process(app);

    logFile.setFileName(parser.value(logOption));
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(stderr, "geoclue_stand_in: cannot open the log\n");
        return 2;
    }
    if (parser.isSet(accuracyOption)) {
        options.availableAccuracy = parser.value(accuracyOption).toUInt();
    }
    if (parser.isSet(getClientOption)) {
        options.getClient = parser.value(getClientOption);
    }
    if (parser.isSet(startOption)) {
        options.start = parser.value(startOption);
    }
    const QStringList location = parser.value(locationOption).split(QLatin1Char(','));
    if (location.size() == 3) {
        options.latitude = location[0].toDouble();
        options.longitude = location[1].toDouble();
        options.accuracy = location[2].toDouble();
    }
    qDBusRegisterMetaType<Timestamp>();

    QDBusConnection bus = QDBusConnection::systemBus();
    QObject manager;
    new ManagerAdaptor(&manager);
    QObject client;
    new ClientAdaptor(&client);
    QObject where;
    new LocationAdaptor(&where);
    // The objects first, then the name: a client that sees the name finds them.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/GeoClue2/Manager"), &manager) ||
        !bus.registerObject(kClientPath, &client) || !bus.registerObject(kLocationPath, &where) ||
        !bus.registerService(kService)) {
        std::fprintf(stderr, "geoclue_stand_in: cannot serve %s: %s\n", qPrintable(kService),
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}

#include "geoclue_stand_in.moc"
