#include "schedule/SunTimes.h"

#include <QTest>

Q_DECLARE_METATYPE(SunDay::Kind)

namespace {

QTimeZone zone(const char* id) {
    return QTimeZone(QByteArray(id));
}

// A published time on `date` in `id`; "" for one the source does not give.
QDateTime published(QDate date, const char* time, const char* id) {
    if (*time == '\0') {
        return {};
    }
    return QDateTime(date, QTime::fromString(QLatin1String(time), QStringLiteral("HH:mm")),
                     zone(id));
}

}  // namespace

class TestSunTimes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void againstPublishedTimes_data();
    void againstPublishedTimes();
};

// Published sunrise and sunset (observatories, almanacs and the sites quoting them), to the
// minute; the NOAA formulas agree within a minute, so two minutes is the margin.
void TestSunTimes::againstPublishedTimes_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<SunDay::Kind>("kind");
    QTest::addColumn<QDateTime>("sunrise");
    QTest::addColumn<QDateTime>("sunset");

    const auto row = [](const char* name, double latitude, double longitude, const char* id,
                        QDate date, const char* sunrise, const char* sunset,
                        const char* publishedIn = nullptr) {
        const char* in = publishedIn ? publishedIn : id;
        QTest::newRow(name) << latitude << longitude << QByteArray(id) << date
                            << SunDay::RisesAndSets << published(date, sunrise, in)
                            << published(date, sunset, in);
    };
    const auto allDay = [](const char* name, double latitude, double longitude, const char* id,
                           QDate date, SunDay::Kind kind) {
        QTest::newRow(name) << latitude << longitude << QByteArray(id) << date << kind
                            << QDateTime() << QDateTime();
    };

    row("Atlanta, daylight time", 33.8, -84.4, "America/New_York", QDate(2009, 9, 6), "07:15",
        "19:56");
    // Published in UTC; computed in the city's own zone.
    row("Brasilia, southern winter", -15.8, -47.85, "America/Sao_Paulo", QDate(2020, 6, 25),
        "09:38", "20:50", "UTC");
    row("London, winter solstice", 51.5074, -0.1278, "Europe/London", QDate(2023, 12, 22), "08:04",
        "15:53");
    row("London, summer solstice", 51.5074, -0.1278, "Europe/London", QDate(2024, 6, 20), "04:43",
        "21:21");
    row("Sydney, winter solstice", -33.8688, 151.2093, "Australia/Sydney", QDate(2025, 6, 21),
        "07:00", "16:54");
    // The national observatory's place in Tokyo (Azabu).
    row("Tokyo, summer solstice", 35.6581, 139.7414, "Asia/Tokyo", QDate(2022, 6, 21), "04:25",
        "19:00");
    row("New York, last day of standard time", 40.7128, -74.0060, "America/New_York",
        QDate(2025, 3, 8), "06:18", "17:55");
    row("New York, the day daylight time starts", 40.7128, -74.0060, "America/New_York",
        QDate(2025, 3, 9), "07:16", "18:56");
    row("New York, the day after daylight time starts", 40.7128, -74.0060, "America/New_York",
        QDate(2024, 3, 11), "07:13", "");
    row("New York, the day after, a year later", 40.7128, -74.0060, "America/New_York",
        QDate(2025, 3, 10), "", "18:57");
    allDay("Longyearbyen, midnight sun", 78.22, 15.63, "Arctic/Longyearbyen", QDate(2020, 6, 15),
           SunDay::AlwaysUp);
    allDay("Longyearbyen, polar night", 78.22, 15.63, "Arctic/Longyearbyen", QDate(2020, 12, 15),
           SunDay::AlwaysDown);
    allDay("McMurdo, midnight sun", -77.85, 166.67, "Antarctica/McMurdo", QDate(2020, 12, 15),
           SunDay::AlwaysUp);
    allDay("McMurdo, polar night", -77.85, 166.67, "Antarctica/McMurdo", QDate(2020, 6, 15),
           SunDay::AlwaysDown);
}

void TestSunTimes::againstPublishedTimes() {
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(SunDay::Kind, kind);
    QFETCH(QDateTime, sunrise);
    QFETCH(QDateTime, sunset);

    const QTimeZone timeZone(zoneId);
    QVERIFY(timeZone.isValid());
    const SunDay day = SunTimes::on(date, latitude, longitude, timeZone);
    QCOMPARE(day.kind, kind);
    if (kind != SunDay::RisesAndSets) {
        QVERIFY(!day.sunrise.isValid() && !day.sunset.isValid());
        return;
    }
    QCOMPARE(day.sunrise.timeZone(), timeZone);
    QCOMPARE(day.sunset.timeZone(), timeZone);
    qInfo("computed %s / %s", qPrintable(day.sunrise.toString(QStringLiteral("HH:mm:ss t"))),
          qPrintable(day.sunset.toString(QStringLiteral("HH:mm:ss t"))));
    const auto near = [](const QDateTime& computed, const QDateTime& expected) {
        return qAbs(computed.secsTo(expected)) <= 120;
    };
    if (sunrise.isValid()) {
        QVERIFY2(near(day.sunrise, sunrise), qPrintable(day.sunrise.toString(Qt::ISODate)));
    }
    if (sunset.isValid()) {
        QVERIFY2(near(day.sunset, sunset), qPrintable(day.sunset.toString(Qt::ISODate)));
    }
}

QTEST_GUILESS_MAIN(TestSunTimes)
#include "tst_suntimes.moc"
