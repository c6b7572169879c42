#include "schedule/ScheduleSettings.h"

#include <QTest>
#include <QVariantMap>

#include <cmath>

Q_DECLARE_METATYPE(ScheduleSettings)

namespace {

ParsedSchedule parse(const QVariantMap& file) {
    return parseSchedule([&file](const QString& key) { return file.value(key); });
}

ScheduleSettings settings(ScheduleSettings::Mode mode) {
    ScheduleSettings result;
    result.mode = mode;
    return result;
}

void compareSettings(const ScheduleSettings& actual, const ScheduleSettings& expected) {
    QCOMPARE(int(actual.mode), int(expected.mode));
    QCOMPARE(actual.darkTime, expected.darkTime);
    QCOMPARE(actual.lightTime, expected.lightTime);
    QCOMPARE(actual.darkOffset, expected.darkOffset);
    QCOMPARE(actual.lightOffset, expected.lightOffset);
    QCOMPARE(actual.latitude, expected.latitude);
    QCOMPARE(actual.longitude, expected.longitude);
    QCOMPARE(actual.place, expected.place);
    QCOMPARE(actual.automaticLocation, expected.automaticLocation);
}

}  // namespace

class TestScheduleSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valid_data();
    void valid();
    void errors_data();
    void errors();
};

void TestScheduleSettings::valid_data() {
    using Mode = ScheduleSettings::Mode;
    QTest::addColumn<QVariantMap>("file");
    QTest::addColumn<ScheduleSettings>("expected");

    QTest::newRow("nothing set: off, the defaults") << QVariantMap() << settings(Mode::Off);

    ScheduleSettings fixed = settings(Mode::FixedTimes);
    fixed.darkTime = QTime(21, 30);
    fixed.lightTime = QTime(6, 45);
    QTest::newRow("fixed times") << QVariantMap{{ScheduleKeys::mode, 1},
                                                {ScheduleKeys::darkTime, QStringLiteral("21:30")},
                                                {ScheduleKeys::lightTime, QStringLiteral("06:45")}}
                                 << fixed;

    ScheduleSettings edges = settings(Mode::FixedTimes);
    edges.darkTime = QTime(0, 0);
    edges.lightTime = QTime(23, 59);
    QTest::newRow("midnight and 23:59")
        << QVariantMap{{ScheduleKeys::mode, 1},
                       {ScheduleKeys::darkTime, QStringLiteral("00:00")},
                       {ScheduleKeys::lightTime, QStringLiteral("23:59")}}
        << edges;

    // A settings file's integers come as any integer type, or as a double.
    QTest::newRow("mode as a long long")
        << QVariantMap{{ScheduleKeys::mode, qlonglong(2)}} << settings(Mode::Sun);
    QTest::newRow("mode as an unsigned int")
        << QVariantMap{{ScheduleKeys::mode, 2u}} << settings(Mode::Sun);
    QTest::newRow("mode as an integral double")
        << QVariantMap{{ScheduleKeys::mode, 2.0}} << settings(Mode::Sun);

    ScheduleSettings sun = settings(Mode::Sun);
    sun.darkOffset = -720;
    sun.lightOffset = 720;
    sun.latitude = 52.52;
    sun.longitude = 13.38;
    sun.place = QStringLiteral("Berlin");
    sun.automaticLocation = true;
    QTest::newRow("sun, offsets at the limits, coordinates to two decimals")
        << QVariantMap{{ScheduleKeys::mode, 2},
                       {ScheduleKeys::darkOffset, -720},
                       {ScheduleKeys::lightOffset, 720.0},
                       {ScheduleKeys::latitude, 52.516},
                       {ScheduleKeys::longitude, 13.3777},
                       {ScheduleKeys::place, QStringLiteral("Berlin")},
                       {ScheduleKeys::automaticLocation, true}}
        << sun;

    ScheduleSettings integral = settings(Mode::Sun);
    integral.latitude = -90;
    integral.longitude = 180;
    QTest::newRow("coordinates as integers, at the limits")
        << QVariantMap{{ScheduleKeys::mode, 2},
                       {ScheduleKeys::latitude, -90},
                       {ScheduleKeys::longitude, qlonglong(180)}}
        << integral;

    // The same times are a fault of fixed times only.
    ScheduleSettings same = settings(Mode::Sun);
    same.darkTime = QTime(7, 0);
    QTest::newRow("sun with the same fixed times")
        << QVariantMap{{ScheduleKeys::mode, 2}, {ScheduleKeys::darkTime, QStringLiteral("07:00")}}
        << same;
}

void TestScheduleSettings::valid() {
    QFETCH(QVariantMap, file);
    QFETCH(ScheduleSettings, expected);
    const ParsedSchedule parsed = parse(file);
    QVERIFY2(!parsed.error, parsed.error ? qPrintable(parsed.error->message) : "");
    compareSettings(parsed.settings, expected);
}

void TestScheduleSettings::errors_data() {
    QTest::addColumn<QVariantMap>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");

    const auto row = [](const char* name, const QVariantMap& file, const QString& key,
                        const QByteArray& message) {
        QTest::newRow(name) << file << key << QString::fromUtf8(message);
    };
    const QString& mode = ScheduleKeys::mode;
    const QString& dark = ScheduleKeys::darkTime;
    const QString& light = ScheduleKeys::lightTime;
    const QString& latitude = ScheduleKeys::latitude;
    const QString& longitude = ScheduleKeys::longitude;
    const QVariantMap sun{{mode, 2}};
    const auto with = [](QVariantMap file, const QString& key, const QVariant& value) {
        file.insert(key, value);
        return file;
    };

    const char* notAMode = "not 0 (off), 1 (fixed times) or 2 (sunset and sunrise)";
    const auto modeMessage = [notAMode](const char* shown) {
        return QByteArray("ScheduleMode is ") + shown + ", " + notAMode;
    };
    row("mode as text", {{mode, QStringLiteral("1")}}, mode, modeMessage("\"1\""));
    row("mode 3", {{mode, 3}}, mode, modeMessage("3"));
    row("mode -1", {{mode, -1}}, mode, modeMessage("-1"));
    row("mode 1.5", {{mode, 1.5}}, mode, modeMessage("1.5"));
    row("mode as a boolean", {{mode, true}}, mode, modeMessage("true"));

    row("dark time 7pm", with(sun, dark, QStringLiteral("7pm")), dark,
        "ScheduleDarkTime is \"7pm\", not a time as HH:MM");
    row("light time with one hour digit", with(sun, light, QStringLiteral("7:00")), light,
        "ScheduleLightTime is \"7:00\", not a time as HH:MM");
    row("dark time 24:00", with(sun, dark, QStringLiteral("24:00")), dark,
        "ScheduleDarkTime is \"24:00\", not a time as HH:MM");
    row("dark time 12:60", with(sun, dark, QStringLiteral("12:60")), dark,
        "ScheduleDarkTime is \"12:60\", not a time as HH:MM");
    row("dark time with seconds", with(sun, dark, QStringLiteral("19:00:00")), dark,
        "ScheduleDarkTime is \"19:00:00\", not a time as HH:MM");
    row("dark time in other digits", with(sun, dark, QStringLiteral("١٩:٠٠")), dark,
        "ScheduleDarkTime is \"١٩:٠٠\", not a time as HH:MM");
    row("dark time as a number", with(sun, dark, 1900), dark,
        "ScheduleDarkTime is 1900, not a time as HH:MM");

    row("dark offset 721", with(sun, ScheduleKeys::darkOffset, 721), ScheduleKeys::darkOffset,
        "ScheduleDarkOffset is 721, outside -720 to 720");
    row("light offset -721", with(sun, ScheduleKeys::lightOffset, -721.0),
        ScheduleKeys::lightOffset, "ScheduleLightOffset is -721, outside -720 to 720");
    row("light offset as text", with(sun, ScheduleKeys::lightOffset, QStringLiteral("30")),
        ScheduleKeys::lightOffset, "ScheduleLightOffset is \"30\", not a whole number of minutes");
    row("light offset 2.5", with(sun, ScheduleKeys::lightOffset, 2.5), ScheduleKeys::lightOffset,
        "ScheduleLightOffset is 2.5, not a whole number of minutes");

    const QVariantMap berlin{{mode, 2}, {latitude, 52.52}, {longitude, 13.4}};
    row("latitude 123.4", with(berlin, latitude, 123.4), latitude,
        "ScheduleLatitude is 123.4, outside -90 to 90");
    row("longitude -180.5", with(berlin, longitude, -180.5), longitude,
        "ScheduleLongitude is -180.5, outside -180 to 180");
    row("latitude not a number", with(berlin, latitude, std::nan("")), latitude,
        "ScheduleLatitude is nan, outside -90 to 90");
    row("latitude as text", with(berlin, latitude, QStringLiteral("52.5")), latitude,
        "ScheduleLatitude is \"52.5\", not a number of degrees");
    row("latitude alone", with(sun, latitude, 52.52), longitude,
        "ScheduleLatitude is set but ScheduleLongitude is not; give both or neither");
    row("longitude alone", with(sun, longitude, 13.4), latitude,
        "ScheduleLongitude is set but ScheduleLatitude is not; give both or neither");

    row("place as a number", with(sun, ScheduleKeys::place, 5), ScheduleKeys::place,
        "SchedulePlace is 5, not a place name");
    row("automatic location as text",
        with(sun, ScheduleKeys::automaticLocation, QStringLiteral("yes")),
        ScheduleKeys::automaticLocation, "ScheduleAutomaticLocation is \"yes\", not true or false");

    row("fixed times the same", {{mode, 1}, {dark, QStringLiteral("07:00")}}, dark,
        "ScheduleDarkTime and ScheduleLightTime are both 07:00; dark and light need two times");
    // Told while the schedule is off, so that the panel can show it.
    row("a bad key while off", {{dark, QStringLiteral("7pm")}}, dark,
        "ScheduleDarkTime is \"7pm\", not a time as HH:MM");
    row("the first key at fault", {{mode, 5}, {dark, QStringLiteral("7pm")}}, mode,
        modeMessage("5"));
}

void TestScheduleSettings::errors() {
    QFETCH(QVariantMap, file);
    QFETCH(QString, key);
    QFETCH(QString, message);
    const ParsedSchedule parsed = parse(file);
    QVERIFY(parsed.error);
    QCOMPARE(parsed.error->key, key);
    QCOMPARE(parsed.error->message, message);
    compareSettings(parsed.settings, ScheduleSettings());
}

QTEST_GUILESS_MAIN(TestScheduleSettings)
#include "tst_schedulesettings.moc"
