#include <QtTest>

#include "platform/location/LocationService.h"
#include "support/GeoClueStandIn.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString kDesktopId = QStringLiteral("org.example.LocationTest");
constexpr auto kBound = 1500ms;

}  // namespace

// The location service asked through Qt's geoclue2 plugin, against GeoClue's stand-in on a
// private bus standing in for the system bus: the real daemon cannot be made to give a
// position here (no GPS, Wi-Fi or network location, and no static source in GeoClue 2.6), nor
// to refuse one on request.
class TestLocationService : public QObject {
    Q_OBJECT

    std::unique_ptr<GeoClueStandIn> m_geoclue;

    struct Outcome {
        std::unique_ptr<QSignalSpy> located;
        std::unique_ptr<QSignalSpy> failed;
    };

    static Outcome watch(LocationService& service) {
        return {std::make_unique<QSignalSpy>(&service, &LocationService::located),
                std::make_unique<QSignalSpy>(&service, &LocationService::failed)};
    }

    static bool ended(const Outcome& outcome) {
        return outcome.located->count() + outcome.failed->count() > 0;
    }

private Q_SLOTS:
    void initTestCase() {
        // Qt Positioning passes over its geoclue2 plugin under QtTest (the plugin says it is
        // not testable), so that no test reaches the machine's GeoClue; this one reaches only
        // the stand-in on its private bus.
        qunsetenv("QT_QTESTLIB_RUNNING");
        m_geoclue =
            std::make_unique<GeoClueStandIn>(qEnvironmentVariable("LUMENSWAP_GEOCLUE_STAND_IN"));
        QVERIFY(m_geoclue->isBusRunning());
    }

    void cleanup() {
        QVERIFY(m_geoclue->stop());
        m_geoclue->clearCalls();
    }

    void locatedGivesTheServicePosition() {
        QVERIFY(m_geoclue->start({QStringLiteral("--location=52.520008,13.404954,800")}));
        LocationService service(kDesktopId);
        service.setBound(kBound);
        const Outcome outcome = watch(service);
        service.locate();
        QVERIFY(service.isLocating());
        service.locate();  // one request at a time
        QTRY_VERIFY_WITH_TIMEOUT(ended(outcome), 10000);
        QCOMPARE(outcome.failed->count(), 0);
        QCOMPARE(outcome.located->count(), 1);
        QCOMPARE(outcome.located->at(0).at(0).toDouble(), 52.520008);
        QCOMPARE(outcome.located->at(0).at(1).toDouble(), 13.404954);
        QVERIFY(!service.isLocating());

        // The application's desktop id before Start, street accuracy (no GPS), and the client
        // stopped once the position came, so GeoClue does not go on locating for us.
        QTRY_VERIFY_WITH_TIMEOUT(m_geoclue->calls().contains(QStringLiteral("Stop")), 10000);
        const QStringList calls = m_geoclue->calls();
        QCOMPARE(calls.count(QStringLiteral("GetClient")), 1);
        const auto at = [&calls](const char* line) { return calls.indexOf(QLatin1String(line)); };
        QVERIFY(at("Set DesktopId org.example.LocationTest") >= 0);
        QVERIFY(at("Set DesktopId org.example.LocationTest") < at("Start"));
        QVERIFY2(calls.contains(QStringLiteral("Set RequestedAccuracyLevel 6")),
                 qPrintable(calls.join(QLatin1Char('\n'))));
        QVERIFY(at("Start") < at("Get Latitude"));
        QVERIFY(at("Get Latitude") < at("Stop"));
    }

    // Qt's plugin writes the last position it got, to the full precision, into a file of the
    // user's data folder; once the request is over the file is as it was before: absent, or
    // with what another program put there.
    void thePluginKeepsNoPosition_data() {
        QTest::addColumn<QByteArray>("before");  // empty: no file
        QTest::newRow("no file before") << QByteArray();
        QTest::newRow("another program's file") << QByteArray("another program's position");
    }

    void thePluginKeepsNoPosition() {
        QFETCH(QByteArray, before);
        const QString path =
            qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qtposition-geoclue2");
        QFile::remove(path);
        if (!before.isEmpty()) {
            QFile file(path);
            QVERIFY(QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
        }
        QVERIFY(m_geoclue->start({QStringLiteral("--location=48.856613,2.352222,100")}));
        {
            LocationService service(kDesktopId);
            const Outcome outcome = watch(service);
            service.locate();
            QTRY_COMPARE_WITH_TIMEOUT(outcome.located->count(), 1, 10000);
            // The source is gone once the plugin has stopped its client.
            QTRY_VERIFY_WITH_TIMEOUT(m_geoclue->calls().contains(QStringLiteral("Stop")), 10000);
        }
        QFile file(path);
        if (before.isEmpty()) {
            QVERIFY(!file.exists());
        } else {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
    }

    void failedTellsWhy_data() {
        QTest::addColumn<QStringList>("options");  // empty: no GeoClue on the bus
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("afterTheBound");
        QTest::addColumn<QString>("lastCall");  // the stand-in's last line ("" for none)

        const QString refused = QStringLiteral("location access was refused");
        const QString noAnswer =
            QStringLiteral("the location service did not answer within 1.5 seconds");
        QTest::newRow("no GeoClue on the bus")
            << QStringList() << QStringLiteral("the location service (GeoClue) is not available")
            << false << QString();
        QTest::newRow("GetClient refused") << QStringList{QStringLiteral("--get-client=deny")}
                                           << refused << false << QStringLiteral("GetClient");
        QTest::newRow("Start refused") << QStringList{QStringLiteral("--start=deny")} << refused
                                       << false << QStringLiteral("Start");
        // The plugin says "access error" for this too.
        QTest::newRow("GeoClue gone while asked")
            << QStringList{QStringLiteral("--get-client=exit")}
            << QStringLiteral("the location service (GeoClue) stopped before it gave a position")
            << false << QStringLiteral("GetClient");
        // As the real GeoClue 2.6 does while it waits for the desktop's location agent.
        QTest::newRow("GetClient never answered")
            << QStringList{QStringLiteral("--get-client=silent")} << noAnswer << true
            << QStringLiteral("GetClient");
        QTest::newRow("Start never answered") << QStringList{QStringLiteral("--start=silent")}
                                              << noAnswer << true << QStringLiteral("Stop");
        // As the real GeoClue whose sources find nothing; the client is stopped at the bound.
        QTest::newRow("no position after Start") << QStringList{QStringLiteral("--start=quiet")}
                                                 << noAnswer << true << QStringLiteral("Stop");
        // Every source off in GeoClue's configuration: told at once, no client asked for.
        QTest::newRow("no source of position")
            << QStringList{QStringLiteral("--available-accuracy=0")}
            << QStringLiteral("the location service (GeoClue) has no source of position turned on")
            << false << QStringLiteral("Get AvailableAccuracyLevel");
    }

    void failedTellsWhy() {
        QFETCH(QStringList, options);
        QFETCH(QString, reason);
        QFETCH(bool, afterTheBound);
        QFETCH(QString, lastCall);
        if (!options.isEmpty()) {
            QVERIFY(m_geoclue->start(options));
        }
        LocationService service(kDesktopId);
        service.setBound(kBound);
        const Outcome outcome = watch(service);
        QElapsedTimer elapsed;
        elapsed.start();
        service.locate();
        QTRY_VERIFY_WITH_TIMEOUT(ended(outcome), 10000);
        if (afterTheBound) {
            // Not before the bound, give or take the 5% by which Qt's coarse timers (the
            // plugin's) may fire early.
            QVERIFY2(elapsed.elapsed() >= qint64(kBound.count()) * 95 / 100,
                     qPrintable(QString::number(elapsed.elapsed())));
        }
        QCOMPARE(outcome.located->count(), 0);
        QCOMPARE(outcome.failed->count(), 1);
        QCOMPARE(outcome.failed->at(0).at(0).toString(), reason);
        QVERIFY(!service.isLocating());
        if (!lastCall.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m_geoclue->calls().value(m_geoclue->calls().size() - 1),
                                      lastCall, 10000);
        }
    }

    // A cancelled request tells nothing, still stops GeoClue's client (when the plugin's bound
    // ends its request, the moment a failure would have been told), and the next request is
    // asked afresh.
    void cancelDropsTheRequest() {
        QVERIFY(m_geoclue->start({QStringLiteral("--start=quiet")}));
        LocationService service(kDesktopId);
        service.setBound(kBound);
        const Outcome outcome = watch(service);
        service.locate();
        QTRY_VERIFY_WITH_TIMEOUT(m_geoclue->calls().contains(QStringLiteral("Start")), 10000);
        service.cancel();
        QVERIFY(!service.isLocating());
        QTRY_VERIFY_WITH_TIMEOUT(m_geoclue->calls().contains(QStringLiteral("Stop")), 10000);
        QCoreApplication::processEvents();
        QVERIFY(!ended(outcome));

        QVERIFY(m_geoclue->start({QStringLiteral("--location=-33.86882,151.209296,50")}));
        service.locate();
        QTRY_COMPARE_WITH_TIMEOUT(outcome.located->count(), 1, 10000);
        QCOMPARE(outcome.located->at(0).at(0).toDouble(), -33.86882);
        QCOMPARE(outcome.failed->count(), 0);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestLocationService)
#include "tst_locationservice.moc"
