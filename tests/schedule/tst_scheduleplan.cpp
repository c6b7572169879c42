#include "schedule/SchedulePlan.h"
#include "schedule/SunTimes.h"
#include "schedule/WallTime.h"

#include <QTest>

namespace {

QTimeZone zone(const QByteArray& id) {
    return QTimeZone(id);
}

QDateTime utc(QDate date, int hour, int minute) {
    return QDateTime(date, QTime(hour, minute), Qt::UTC);
}

SchedulePlan fixedPlan(const QByteArray& id, QTime dark, QTime light) {
    ScheduleSettings settings;
    settings.mode = ScheduleSettings::Mode::FixedTimes;
    settings.darkTime = dark;
    settings.lightTime = light;
    return SchedulePlan(settings, 0, 0, zone(id));
}

SchedulePlan sunPlan(double latitude, double longitude, const QByteArray& id, int lightOffset = 0,
                     int darkOffset = 0) {
    ScheduleSettings settings;
    settings.mode = ScheduleSettings::Mode::Sun;
    settings.lightOffset = lightOffset;
    settings.darkOffset = darkOffset;
    return SchedulePlan(settings, latitude, longitude, zone(id));
}

const QByteArray berlin = "Europe/Berlin";
const QByteArray newYork = "America/New_York";
const QByteArray longyearbyen = "Arctic/Longyearbyen";

// What previous() and next() answer must agree with darkAt() on both sides of each boundary,
// and darkAt() with a day that is light or dark all day.
void checkAround(const SchedulePlan& plan, const QTimeZone& timeZone, const QDateTime& moment) {
    const bool dark = plan.darkAt(moment);
    const std::optional<ScheduleBoundary> previous = plan.previous(moment);
    const std::optional<ScheduleBoundary> next = plan.next(moment);
    const QByteArray where = moment.toString(Qt::ISODate).toLatin1();
    QVERIFY2(previous && next, where);
    QVERIFY2(previous->at <= moment && next->at > moment, where);
    QVERIFY2(previous->dark == dark && next->dark != dark, where);
    QVERIFY2(plan.darkAt(previous->at.addMSecs(-1)) != dark, where);
    QVERIFY2(plan.darkAt(next->at) == next->dark, where);
    QVERIFY2(plan.darkAt(next->at.addMSecs(-1)) == dark, where);
    const std::optional<ScheduleBoundary> again = plan.previous(next->at);
    QVERIFY2(again && again->at == next->at, where);
    const ScheduleDay::Kind kind = plan.day(moment.toTimeZone(timeZone).date()).kind;
    if (kind != ScheduleDay::LightAndDark) {
        QVERIFY2(dark == (kind == ScheduleDay::DarkAllDay), where);
    }
}

}  // namespace

class TestSchedulePlan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wallTimes_data();
    void wallTimes();
    void fixedDays_data();
    void fixedDays();
    void boundaries_data();
    void boundaries();
    void sunWithOffsets();
    void offsetsLeavingNoLight();
    void polarNightAndDay();
    void agreesWithItselfAllYear_data();
    void agreesWithItselfAllYear();
};

void TestSchedulePlan::wallTimes_data() {
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("expected");

    const QDate spring(2025, 3, 30);
    const QDate autumn(2025, 10, 26);
    QTest::newRow("Berlin, an ordinary day")
        << berlin << QDate(2025, 6, 10) << QTime(7, 0) << utc(QDate(2025, 6, 10), 5, 0);
    // The clocks go from 02:00 CET to 03:00 CEST at 01:00 UTC.
    QTest::newRow("Berlin, inside the skipped hour")
        << berlin << spring << QTime(2, 30) << utc(spring, 1, 0);
    QTest::newRow("Berlin, the skipped hour's start")
        << berlin << spring << QTime(2, 0) << utc(spring, 1, 0);
    QTest::newRow("Berlin, the end of the skipped hour")
        << berlin << spring << QTime(2, 59) << utc(spring, 1, 0);
    QTest::newRow("Berlin, just after the skipped hour")
        << berlin << spring << QTime(3, 0) << utc(spring, 1, 0);
    QTest::newRow("Berlin, just before the skipped hour")
        << berlin << spring << QTime(1, 59) << utc(spring, 0, 59);
    // 02:00 to 03:00 is shown twice, first in CEST.
    QTest::newRow("Berlin, the repeated hour")
        << berlin << autumn << QTime(2, 30) << utc(autumn, 0, 30);
    QTest::newRow("Berlin, after the repeated hour")
        << berlin << autumn << QTime(3, 0) << utc(autumn, 2, 0);
    QTest::newRow("New York, inside the skipped hour")
        << newYork << QDate(2025, 3, 9) << QTime(2, 30) << utc(QDate(2025, 3, 9), 7, 0);
    QTest::newRow("New York, the repeated hour")
        << newYork << QDate(2025, 11, 2) << QTime(1, 30) << utc(QDate(2025, 11, 2), 5, 30);
    // Santiago moves its clocks at midnight: the day starts at 01:00.
    QTest::newRow("Santiago, midnight skipped")
        << QByteArray("America/Santiago") << QDate(2025, 9, 7) << QTime(0, 0)
        << utc(QDate(2025, 9, 7), 4, 0);
    QTest::newRow("Santiago, midnight repeated")
        << QByteArray("America/Santiago") << QDate(2025, 4, 5) << QTime(23, 30)
        << utc(QDate(2025, 4, 6), 2, 30);
    QTest::newRow("UTC") << QByteArray("UTC") << spring << QTime(2, 30) << utc(spring, 2, 30);
}

void TestSchedulePlan::wallTimes() {
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QDateTime, expected);
    const QDateTime moment = WallTime::at(date, time, zone(zoneId));
    QCOMPARE(moment.toUTC(), expected);
    QCOMPARE(moment.timeZone(), zone(zoneId));
}

// A day's boundaries come from its date and wall-clock times: on the days around a change
// they move in UTC by the change, which adding 24 hours would miss.
void TestSchedulePlan::fixedDays_data() {
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("darkTime");
    QTest::addColumn<QTime>("lightTime");
    QTest::addColumn<QDateTime>("dark");
    QTest::addColumn<QDateTime>("light");

    const QTime seven(7, 0);
    const QTime nineteen(19, 0);
    const QTime halfPastTwo(2, 30);
    QTest::newRow("Berlin, summer")
        << berlin << QDate(2025, 6, 10) << nineteen << seven << utc(QDate(2025, 6, 10), 17, 0)
        << utc(QDate(2025, 6, 10), 5, 0);
    QTest::newRow("Berlin, dark after midnight")
        << berlin << QDate(2025, 6, 10) << QTime(1, 0) << seven << utc(QDate(2025, 6, 9), 23, 0)
        << utc(QDate(2025, 6, 10), 5, 0);
    QTest::newRow("Berlin, the day before the clocks go forward")
        << berlin << QDate(2025, 3, 29) << nineteen << seven << utc(QDate(2025, 3, 29), 18, 0)
        << utc(QDate(2025, 3, 29), 6, 0);
    QTest::newRow("Berlin, the clocks go forward, dark in the skipped hour")
        << berlin << QDate(2025, 3, 30) << halfPastTwo << seven << utc(QDate(2025, 3, 30), 1, 0)
        << utc(QDate(2025, 3, 30), 5, 0);
    QTest::newRow("Berlin, the day after the clocks go forward")
        << berlin << QDate(2025, 3, 31) << nineteen << seven << utc(QDate(2025, 3, 31), 17, 0)
        << utc(QDate(2025, 3, 31), 5, 0);
    QTest::newRow("Berlin, the clocks go back, dark in the repeated hour")
        << berlin << QDate(2025, 10, 26) << halfPastTwo << seven << utc(QDate(2025, 10, 26), 0, 30)
        << utc(QDate(2025, 10, 26), 6, 0);
    QTest::newRow("Berlin, the day after the clocks go back")
        << berlin << QDate(2025, 10, 27) << nineteen << seven << utc(QDate(2025, 10, 27), 18, 0)
        << utc(QDate(2025, 10, 27), 6, 0);
    QTest::newRow("New York, the clocks go forward, dark in the skipped hour")
        << newYork << QDate(2025, 3, 9) << halfPastTwo << seven << utc(QDate(2025, 3, 9), 7, 0)
        << utc(QDate(2025, 3, 9), 11, 0);
    QTest::newRow("New York, the day after the clocks go forward")
        << newYork << QDate(2025, 3, 10) << nineteen << seven << utc(QDate(2025, 3, 10), 23, 0)
        << utc(QDate(2025, 3, 10), 11, 0);
    QTest::newRow("New York, the clocks go back, dark in the repeated hour")
        << newYork << QDate(2025, 11, 2) << QTime(1, 30) << seven << utc(QDate(2025, 11, 2), 5, 30)
        << utc(QDate(2025, 11, 2), 12, 0);
    QTest::newRow("New York, the day after the clocks go back")
        << newYork << QDate(2025, 11, 3) << nineteen << seven << utc(QDate(2025, 11, 4), 0, 0)
        << utc(QDate(2025, 11, 3), 12, 0);
}

void TestSchedulePlan::fixedDays() {
    QFETCH(QByteArray, zoneId);
    QFETCH(QDate, date);
    QFETCH(QTime, darkTime);
    QFETCH(QTime, lightTime);
    QFETCH(QDateTime, dark);
    QFETCH(QDateTime, light);
    const ScheduleDay day = fixedPlan(zoneId, darkTime, lightTime).day(date);
    QCOMPARE(day.kind, ScheduleDay::LightAndDark);
    QCOMPARE(day.dark.toUTC(), dark);
    QCOMPARE(day.light.toUTC(), light);
    QCOMPARE(day.dark.timeZone(), zone(zoneId));
}

void TestSchedulePlan::boundaries_data() {
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QTime>("darkTime");
    QTest::addColumn<QTime>("lightTime");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QDateTime>("previous");
    QTest::addColumn<QDateTime>("next");

    const QTime seven(7, 0);
    const QTime nineteen(19, 0);
    const QDate june10(2025, 6, 10);
    const QDate june11(2025, 6, 11);
    // Berlin in summer is UTC+2: dark at 17:00 UTC, light at 05:00 UTC.
    QTest::newRow("midday") << berlin << nineteen << seven << utc(june10, 10, 0) << false
                            << utc(june10, 5, 0) << utc(june10, 17, 0);
    QTest::newRow("exactly at dark") << berlin << nineteen << seven << utc(june10, 17, 0) << true
                                     << utc(june10, 17, 0) << utc(june11, 5, 0);
    QTest::newRow("a millisecond before dark")
        << berlin << nineteen << seven << utc(june10, 17, 0).addMSecs(-1) << false
        << utc(june10, 5, 0) << utc(june10, 17, 0);
    QTest::newRow("exactly at light") << berlin << nineteen << seven << utc(june11, 5, 0) << false
                                      << utc(june11, 5, 0) << utc(june11, 17, 0);
    QTest::newRow("before midnight") << berlin << nineteen << seven << utc(june10, 21, 30) << true
                                     << utc(june10, 17, 0) << utc(june11, 5, 0);
    QTest::newRow("after midnight") << berlin << nineteen << seven << utc(june11, 0, 30) << true
                                    << utc(june10, 17, 0) << utc(june11, 5, 0);
    // Dark from 01:00 to 07:00: light through the evening and past midnight.
    QTest::newRow("dark after midnight, the evening")
        << berlin << QTime(1, 0) << seven << utc(june10, 20, 0) << false << utc(june10, 5, 0)
        << utc(june10, 23, 0);
    QTest::newRow("dark after midnight, just past midnight")
        << berlin << QTime(1, 0) << seven << utc(june10, 22, 30) << false << utc(june10, 5, 0)
        << utc(june10, 23, 0);
    QTest::newRow("dark after midnight, in the dark")
        << berlin << QTime(1, 0) << seven << utc(june11, 0, 0) << true << utc(june10, 23, 0)
        << utc(june11, 5, 0);

    const QDate march29(2025, 3, 29);
    const QDate march30(2025, 3, 30);
    QTest::newRow("Berlin, the night the clocks go forward")
        << berlin << nineteen << seven << utc(march29, 22, 0) << true << utc(march29, 18, 0)
        << utc(march30, 5, 0);
    QTest::newRow("Berlin, the evening after the clocks went forward")
        << berlin << nineteen << seven << utc(march30, 20, 0) << true << utc(march30, 17, 0)
        << utc(QDate(2025, 3, 31), 5, 0);
    QTest::newRow("Berlin, dark due in the skipped hour")
        << berlin << QTime(2, 30) << seven << utc(march30, 0, 59) << false << utc(march29, 6, 0)
        << utc(march30, 1, 0);
    QTest::newRow("Berlin, dark due in the repeated hour")
        << berlin << QTime(2, 30) << seven << utc(QDate(2025, 10, 26), 0, 0) << false
        << utc(QDate(2025, 10, 25), 5, 0) << utc(QDate(2025, 10, 26), 0, 30);
    QTest::newRow("New York, the night the clocks go back")
        << newYork << nineteen << seven << utc(QDate(2025, 11, 1), 23, 0) << true
        << utc(QDate(2025, 11, 1), 23, 0) << utc(QDate(2025, 11, 2), 12, 0);
    QTest::newRow("New York, dark due in the skipped hour")
        << newYork << QTime(2, 30) << seven << utc(QDate(2025, 3, 9), 6, 30) << false
        << utc(QDate(2025, 3, 8), 12, 0) << utc(QDate(2025, 3, 9), 7, 0);
    QTest::newRow("New York, the day after the clocks go forward")
        << newYork << nineteen << seven << utc(QDate(2025, 3, 10), 12, 0) << false
        << utc(QDate(2025, 3, 10), 11, 0) << utc(QDate(2025, 3, 10), 23, 0);
}

void TestSchedulePlan::boundaries() {
    QFETCH(QByteArray, zoneId);
    QFETCH(QTime, darkTime);
    QFETCH(QTime, lightTime);
    QFETCH(QDateTime, moment);
    QFETCH(bool, dark);
    QFETCH(QDateTime, previous);
    QFETCH(QDateTime, next);

    const SchedulePlan plan = fixedPlan(zoneId, darkTime, lightTime);
    QCOMPARE(plan.darkAt(moment), dark);
    // The moment's own zone does not matter.
    QCOMPARE(plan.darkAt(moment.toTimeZone(zone("Asia/Kolkata"))), dark);
    const std::optional<ScheduleBoundary> before = plan.previous(moment);
    const std::optional<ScheduleBoundary> after = plan.next(moment);
    QVERIFY(before && after);
    QCOMPARE(before->at.toUTC(), previous);
    QCOMPARE(before->dark, dark);
    QCOMPARE(after->at.toUTC(), next);
    QCOMPARE(after->dark, !dark);
    QCOMPARE(after->at.timeZone(), zone(zoneId));
}

void TestSchedulePlan::sunWithOffsets() {
    const QDate date(2009, 9, 6);
    const SchedulePlan plan = sunPlan(33.8, -84.4, newYork, 30, -45);
    const SunDay sun = SunTimes::on(date, 33.8, -84.4, zone(newYork));
    QCOMPARE(sun.kind, SunDay::RisesAndSets);

    const ScheduleDay day = plan.day(date);
    QCOMPARE(day.kind, ScheduleDay::LightAndDark);
    QCOMPARE(day.light, sun.sunrise.addSecs(30 * 60));
    QCOMPARE(day.dark, sun.sunset.addSecs(-45 * 60));
    QVERIFY(plan.darkAt(sun.sunrise.addSecs(29 * 60)));
    QVERIFY(!plan.darkAt(sun.sunrise.addSecs(31 * 60)));
    QVERIFY(plan.darkAt(sun.sunset.addSecs(-44 * 60)));

    const QDateTime noon(date, QTime(12, 0), zone(newYork));
    const std::optional<ScheduleBoundary> next = plan.next(noon);
    QVERIFY(next);
    QCOMPARE(next->at, day.dark);
    QVERIFY(next->dark);
    const std::optional<ScheduleBoundary> previous = plan.previous(noon);
    QVERIFY(previous);
    QCOMPARE(previous->at, day.light);
}

// Offsets that meet or cross leave the day dark; at the equator, every day all year.
void TestSchedulePlan::offsetsLeavingNoLight() {
    const QDate date(2009, 9, 6);
    const SunDay sun = SunTimes::on(date, 33.8, -84.4, zone(newYork));
    // The day's length in whole minutes, rounded up: light that much after sunrise comes at
    // or just after sunset.
    const int dayLength = int((sun.sunrise.secsTo(sun.sunset) + 59) / 60);
    const SchedulePlan meeting = sunPlan(33.8, -84.4, newYork, dayLength - 10, -10);
    QCOMPARE(meeting.day(date).kind, ScheduleDay::DarkAllDay);
    QVERIFY(meeting.darkAt(QDateTime(date, QTime(12, 0), zone(newYork))));
    const SchedulePlan almost = sunPlan(33.8, -84.4, newYork, dayLength - 11, -10);
    QCOMPARE(almost.day(date).kind, ScheduleDay::LightAndDark);

    const SchedulePlan quito = sunPlan(-0.22, -78.51, "America/Guayaquil", 720, -720);
    const QDateTime moment(QDate(2024, 3, 1), QTime(12, 0), zone("America/Guayaquil"));
    QVERIFY(quito.darkAt(moment));
    QVERIFY(!quito.previous(moment));
    QVERIFY(!quito.next(moment));
}

// Svalbard's polar night runs from late October to mid February, its midnight sun from mid
// April to late August: the boundaries are months away.
void TestSchedulePlan::polarNightAndDay() {
    const SchedulePlan plan = sunPlan(78.22, 15.63, longyearbyen);
    const QTimeZone svalbard = zone(longyearbyen);

    const QDateTime winter(QDate(2020, 12, 15), QTime(12, 0), svalbard);
    QCOMPARE(plan.day(winter.date()).kind, ScheduleDay::DarkAllDay);
    QVERIFY(plan.darkAt(winter));
    const std::optional<ScheduleBoundary> dusk = plan.previous(winter);
    QVERIFY(dusk);
    QVERIFY(dusk->dark);
    qInfo("polar night from %s", qPrintable(dusk->at.toString(Qt::ISODate)));
    QVERIFY(dusk->at.date() >= QDate(2020, 10, 20) && dusk->at.date() <= QDate(2020, 11, 1));
    QCOMPARE(plan.day(dusk->at.date()).dark, dusk->at);  // the last sunset
    QCOMPARE(plan.day(dusk->at.date().addDays(1)).kind, ScheduleDay::DarkAllDay);
    const std::optional<ScheduleBoundary> dawn = plan.next(winter);
    QVERIFY(dawn);
    QVERIFY(!dawn->dark);
    qInfo("until %s", qPrintable(dawn->at.toString(Qt::ISODate)));
    QVERIFY(dawn->at.date() >= QDate(2021, 2, 10) && dawn->at.date() <= QDate(2021, 2, 20));
    QCOMPARE(plan.day(dawn->at.date()).light, dawn->at);  // the first sunrise
    QCOMPARE(plan.day(dawn->at.date().addDays(-1)).kind, ScheduleDay::DarkAllDay);

    const QDateTime summer(QDate(2020, 6, 15), QTime(0, 30), svalbard);
    QCOMPARE(plan.day(summer.date()).kind, ScheduleDay::LightAllDay);
    QVERIFY(!plan.darkAt(summer));
    const std::optional<ScheduleBoundary> sunrise = plan.previous(summer);
    QVERIFY(sunrise);
    QVERIFY(!sunrise->dark);
    qInfo("midnight sun from %s", qPrintable(sunrise->at.toString(Qt::ISODate)));
    QVERIFY(sunrise->at.date() >= QDate(2020, 4, 15) && sunrise->at.date() <= QDate(2020, 4, 25));
    QCOMPARE(plan.day(sunrise->at.date()).light, sunrise->at);  // the last sunrise
    // The last sunset comes just after midnight, on the first day of the midnight sun, which
    // stays light all day.
    const QDate firstDay = sunrise->at.date().addDays(1);
    QCOMPARE(plan.day(firstDay).kind, ScheduleDay::LightAllDay);
    QVERIFY(plan.day(sunrise->at.date()).dark.date() == firstDay);
    QVERIFY(!plan.darkAt(QDateTime(firstDay, QTime(2, 0), svalbard)));
    const std::optional<ScheduleBoundary> sunset = plan.next(summer);
    QVERIFY(sunset);
    QVERIFY(sunset->dark);
    qInfo("until %s", qPrintable(sunset->at.toString(Qt::ISODate)));
    QVERIFY(sunset->at.date() >= QDate(2020, 8, 20) && sunset->at.date() <= QDate(2020, 8, 30));
}

// Moments through a year, at hours moving through the day: polar night and day, the days of
// the clock changes, and dark due in the skipped and the repeated hour.
void TestSchedulePlan::agreesWithItselfAllYear_data() {
    QTest::addColumn<bool>("sun");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addRow("Longyearbyen, the sun") << true << longyearbyen;
    QTest::addRow("Berlin, fixed times in the changing hours") << false << berlin;
}

void TestSchedulePlan::agreesWithItselfAllYear() {
    QFETCH(bool, sun);
    QFETCH(QByteArray, zoneId);
    const SchedulePlan plan =
        sun ? sunPlan(78.22, 15.63, zoneId) : fixedPlan(zoneId, QTime(2, 30), QTime(2, 45));
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 10), zone(zoneId));
    for (int step = 0; step < 120; ++step) {
        checkAround(plan, zone(zoneId), start.addSecs(qint64(step) * (3 * 86400 + 3500)));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

QTEST_GUILESS_MAIN(TestSchedulePlan)
#include "tst_scheduleplan.moc"
