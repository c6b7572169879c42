#include <QtTest>

#include "app/AutomaticLocation.h"
#include "platform/core/Bundle.h"
#include "platform/storage/UserDefaults.h"
#include "schedule/ScheduleSettings.h"
#include "support/GeoClueStandIn.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTemporaryDir>

#include <memory>

using namespace std::chrono_literals;

// The schedule's place from the location service while ScheduleAutomaticLocation is on, with
// GeoClue's stand-in on a private bus standing in for the system bus (see
// tst_locationservice): stored rounded in place of a picked place, a failure kept as the
// problem with the stored place left alone, nothing asked while the key is off.
class TestAutomaticLocation : public QObject {
    Q_OBJECT

    std::unique_ptr<GeoClueStandIn> m_geoclue;
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_defaults;

    // Berlin, as picked from the zone table.
    void pickBerlin() {
        m_defaults->setObject(QStringLiteral("Berlin"), ScheduleKeys::place);
        m_defaults->setObject(52.5, ScheduleKeys::latitude);
        m_defaults->setObject(13.37, ScheduleKeys::longitude);
    }

    void verifyBerlinKept() {
        QCOMPARE(m_defaults->objectForKey(ScheduleKeys::place).toString(),
                 QStringLiteral("Berlin"));
        QCOMPARE(m_defaults->objectForKey(ScheduleKeys::latitude).toDouble(), 52.5);
        QCOMPARE(m_defaults->objectForKey(ScheduleKeys::longitude).toDouble(), 13.37);
    }

    static bool pluginLoaded() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqtposition_geoclue2");
    }

private Q_SLOTS:
    void initTestCase() {
        // Qt Positioning passes over its geoclue2 plugin under QtTest; this test reaches only
        // the stand-in on its private bus.
        qunsetenv("QT_QTESTLIB_RUNNING");
        m_geoclue =
            std::make_unique<GeoClueStandIn>(qEnvironmentVariable("LUMENSWAP_GEOCLUE_STAND_IN"));
        QVERIFY(m_geoclue->isBusRunning());
        QVERIFY(!Bundle::main().bundleIdentifier().isEmpty());
    }

    void init() {
        m_defaults = std::make_unique<UserDefaults>(m_dir.filePath(
            QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".plist")));
    }

    void cleanup() {
        QVERIFY(m_geoclue->stop());
        m_geoclue->clearCalls();
        m_defaults.reset();
    }

    // First, while nothing in this process has loaded Qt's plugin.
    void offAsksNothing() {
        QVERIFY(m_geoclue->start({QStringLiteral("--location=1,2,3")}));
        pickBerlin();
        AutomaticLocation location(*m_defaults, 1500ms);
        m_defaults->setObject(2, ScheduleKeys::mode);
        m_defaults->setBool(false, ScheduleKeys::automaticLocation);
        QVERIFY(!location.isLocating());
        // A call of the test's own on the system bus connection the service would use: the
        // bus keeps one sender's messages in order, so any request would be logged before it.
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.GeoClue2"),
            QStringLiteral("/org/freedesktop/GeoClue2/Manager"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.freedesktop.GeoClue2.Manager") << QStringLiteral("InUse");
        QCOMPARE(QDBusConnection::systemBus().call(get).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_geoclue->calls(), QStringList{QStringLiteral("Get InUse")});
        QVERIFY(!pluginLoaded());
        verifyBerlinKept();
    }

    void onAtStartStoresTwoDecimals() {
        QVERIFY(m_geoclue->start({QStringLiteral("--location=-33.86882,151.209296,50")}));
        pickBerlin();
        m_defaults->setBool(true, ScheduleKeys::automaticLocation);
        AutomaticLocation location(*m_defaults, 1500ms);
        QSignalSpy changed(&location, &AutomaticLocation::changed);
        QVERIFY(location.isLocating());
        QTRY_VERIFY_WITH_TIMEOUT(!location.isLocating(), 10000);
        QCOMPARE(location.problem(), QString());
        QVERIFY(changed.count() >= 1);
        const QVariant latitude = m_defaults->objectForKey(ScheduleKeys::latitude);
        const QVariant longitude = m_defaults->objectForKey(ScheduleKeys::longitude);
        QCOMPARE(latitude.typeId(), QMetaType::Double);
        QCOMPARE(latitude.toDouble(), -33.87);
        QCOMPARE(longitude.toDouble(), 151.21);
        QVERIFY(!m_defaults->objectForKey(ScheduleKeys::place).isValid());
        // As the settings file holds them.
        UserDefaults reread(m_defaults->filePath());
        QCOMPARE(reread.objectForKey(ScheduleKeys::latitude).toDouble(), -33.87);
        QCOMPARE(reread.objectForKey(ScheduleKeys::longitude).toDouble(), 151.21);
        QTRY_VERIFY_WITH_TIMEOUT(m_geoclue->calls().contains(QStringLiteral("Set DesktopId ") +
                                                             Bundle::main().bundleIdentifier()),
                                 10000);
    }

    // A failure keeps the picked place and tells why; off clears the problem; turned on again,
    // it asks again.
    void failureKeepsThePlace() {
        QVERIFY(m_geoclue->start({QStringLiteral("--start=deny")}));
        pickBerlin();
        m_defaults->setBool(true, ScheduleKeys::automaticLocation);
        AutomaticLocation location(*m_defaults, 1500ms);
        QSignalSpy changed(&location, &AutomaticLocation::changed);
        QTRY_COMPARE_WITH_TIMEOUT(location.problem(), QStringLiteral("location access was refused"),
                                  10000);
        QVERIFY(!location.isLocating());
        QVERIFY(changed.count() >= 1);
        verifyBerlinKept();

        m_defaults->setBool(false, ScheduleKeys::automaticLocation);
        QCOMPARE(location.problem(), QString());
        verifyBerlinKept();

        QVERIFY(m_geoclue->start({QStringLiteral("--location=40.712776,-74.005974,20")}));
        changed.clear();
        m_defaults->setBool(true, ScheduleKeys::automaticLocation);
        QVERIFY(location.isLocating());
        QTRY_VERIFY_WITH_TIMEOUT(!location.isLocating(), 10000);
        QCOMPARE(location.problem(), QString());
        QVERIFY(changed.count() >= 2);  // asking, then the answer
        QCOMPARE(m_defaults->objectForKey(ScheduleKeys::latitude).toDouble(), 40.71);
        QCOMPARE(m_defaults->objectForKey(ScheduleKeys::longitude).toDouble(), -74.01);
        QVERIFY(!m_defaults->objectForKey(ScheduleKeys::place).isValid());
    }

    // Turned off while GeoClue is still looking: nothing comes of that request, and GeoClue's
    // client is still stopped.
    void offWhileAskingDropsTheAnswer() {
        QVERIFY(m_geoclue->start({QStringLiteral("--start=quiet")}));
        pickBerlin();
        m_defaults->setBool(true, ScheduleKeys::automaticLocation);
        AutomaticLocation location(*m_defaults, 1500ms);
        QTRY_VERIFY_WITH_TIMEOUT(m_geoclue->calls().contains(QStringLiteral("Start")), 10000);
        m_defaults->setBool(false, ScheduleKeys::automaticLocation);
        QVERIFY(!location.isLocating());
        // The plugin's bound ends its request and stops the client: the moment a failure would
        // have been told.
        QTRY_VERIFY_WITH_TIMEOUT(m_geoclue->calls().contains(QStringLiteral("Stop")), 10000);
        QCoreApplication::processEvents();
        QCOMPARE(location.problem(), QString());
        verifyBerlinKept();
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAutomaticLocation)
#include "tst_automaticlocation.moc"
