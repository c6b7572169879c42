#include <QtTest>

#include "platform/storage/UserDefaults.h"
#include "schedule/ScheduleSettings.h"
#include "support/TestEnvironment.h"

#include <QProcess>

// `lumenswap --schedule [--on DATE]` as a user runs it: the day's switches for a few places
// (the zone from TZ, the place from its table or typed), and unusable settings or a bad date
// refused with the cause.
class TestScheduleCommand : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode = -1;
        QStringList out;
        QString err;
    };

    static Run schedule(const QByteArray& zone, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"),
                      QStringList{QStringLiteral("--schedule")} + arguments);
        Run run;
        if (process.waitForFinished(30000)) {
            run.exitCode = process.exitCode();
            run.out =
                QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            run.err = QString::fromUtf8(process.readAllStandardError());
        }
        return run;
    }

    static void set(const QVariantMap& values) {
        UserDefaults& settings = UserDefaults::standard();
        for (const QString& key :
             {ScheduleKeys::mode, ScheduleKeys::darkTime, ScheduleKeys::lightTime,
              ScheduleKeys::darkOffset, ScheduleKeys::lightOffset, ScheduleKeys::latitude,
              ScheduleKeys::longitude, ScheduleKeys::place}) {
            settings.setObject(values.value(key), key);
        }
    }

private Q_SLOTS:
    void days_data() {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("expected");  // the lines before "next switch"

        const QVariantMap sun{{ScheduleKeys::mode, 2}};
        QTest::newRow("Berlin, from its zone, midsummer")
            << sun << QByteArray("Europe/Berlin") << "2026-06-21"
            << QStringList{
                   "mode: sunset to sunrise (dark at sunset, light at sunrise)",
                   "time zone: Europe/Berlin",
                   "place: Berlin (from the time zone Europe/Berlin), 52.50\u00b0 N, 13.37\u00b0 E",
                   "2026-06-21: light at 04:43, dark at 21:33"};
        QVariantMap atlanta = sun;
        atlanta.insert(ScheduleKeys::latitude, 33.8);
        atlanta.insert(ScheduleKeys::longitude, -84.4);
        atlanta.insert(ScheduleKeys::place, QStringLiteral("Atlanta"));
        QTest::newRow("Atlanta, a place, against the observatory's table")
            << atlanta << QByteArray("America/New_York") << "2009-09-06"
            << QStringList{"mode: sunset to sunrise (dark at sunset, light at sunrise)",
                           "time zone: America/New_York",
                           "place: Atlanta, 33.80\u00b0 N, 84.40\u00b0 W",
                           "2009-09-06: light at 07:15, dark at 19:57"};
        QVariantMap longyearbyen = sun;
        longyearbyen.insert(ScheduleKeys::darkOffset, 30);
        QTest::newRow("Longyearbyen, midnight sun")
            << longyearbyen << QByteArray("Arctic/Longyearbyen") << "2026-06-15"
            << QStringList{
                   "mode: sunset to sunrise (dark 30 minutes after sunset, light at sunrise)",
                   "time zone: Arctic/Longyearbyen",
                   "place: Longyearbyen (from the time zone Arctic/Longyearbyen), 78.00\u00b0 N, "
                   "16.00\u00b0 E",
                   "2026-06-15: light all day"};
        QTest::newRow("Longyearbyen, polar night")
            << longyearbyen << QByteArray("Arctic/Longyearbyen") << "2026-12-15"
            << QStringList{
                   "mode: sunset to sunrise (dark 30 minutes after sunset, light at sunrise)",
                   "time zone: Arctic/Longyearbyen",
                   "place: Longyearbyen (from the time zone Arctic/Longyearbyen), 78.00\u00b0 N, "
                   "16.00\u00b0 E",
                   "2026-12-15: dark all day"};
        const QVariantMap fixed{{ScheduleKeys::mode, 1},
                                {ScheduleKeys::darkTime, QStringLiteral("02:30")},
                                {ScheduleKeys::lightTime, QStringLiteral("07:00")}};
        QTest::newRow("fixed times, dark inside New York's skipped hour")
            << fixed << QByteArray("America/New_York") << "2026-03-08"
            << QStringList{"mode: fixed times: dark at 02:30, light at 07:00",
                           "time zone: America/New_York",
                           "2026-03-08: light at 07:00, dark at 03:00"};
    }

    void days() {
        QFETCH(QVariantMap, settings);
        QFETCH(QByteArray, zone);
        QFETCH(QString, date);
        QFETCH(QStringList, expected);
        set(settings);
        const Run run = schedule(zone, {QStringLiteral("--on"), date});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.out.mid(0, expected.size()), expected);
        QCOMPARE(run.out.size(), expected.size() + 1);
        QVERIFY2(run.out.last().startsWith(QLatin1String("next switch: ")),
                 qPrintable(run.out.last()));
    }

    void refusals_data() {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");

        QTest::newRow("latitude out of range") << QVariantMap{{ScheduleKeys::mode, 2},
                                                              {ScheduleKeys::latitude, 123.0},
                                                              {ScheduleKeys::longitude, 13.4}}
                                               << QStringList() << 1 << "ScheduleLatitude";
        QTest::newRow("a time that is not HH:MM")
            << QVariantMap{{ScheduleKeys::mode, 1}, {ScheduleKeys::darkTime, QStringLiteral("7pm")}}
            << QStringList() << 1 << "ScheduleDarkTime";
        QTest::newRow("a mode out of range")
            << QVariantMap{{ScheduleKeys::mode, 7}} << QStringList() << 1 << "ScheduleMode";
        QTest::newRow("no place for the zone")
            << QVariantMap{{ScheduleKeys::mode, 2}} << QStringList() << 1 << "choose a place";
        QTest::newRow("not a date") << QVariantMap{{ScheduleKeys::mode, 1}}
                                    << QStringList{"--on", "2026-13-01"} << 2 << "YYYY-MM-DD";
    }

    void refusals() {
        QFETCH(QVariantMap, settings);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        set(settings);
        const Run run = schedule("UTC", arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
    }

    void offSaysSo() {
        set({});
        const Run run = schedule("UTC", {});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringList{QStringLiteral("mode: off")});
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestScheduleCommand)
#include "tst_schedulecommand.moc"
