#include "schedule/ZoneTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A few lines as tzdata writes them. Berlin is in both files, with one country in zone.tab
// and several in zone1970.tab; Dubai only in zone1970.tab.
const QByteArray zoneTab =
    "# tzdb timezone descriptions (deprecated version)\n"
    "#\n"
    "#codes\tcoordinates\tTZ\tcomments\n"
    "DE\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\r\n"
    "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
    "\n"
    "AQ\t-7750+16636\tAntarctica/McMurdo\n";
const QByteArray zone1970Tab =
    "# tzdb timezone descriptions\n"
    "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
    "AE,OM,RE,SC,TF\t+2518+05518\tAsia/Dubai\tCrozet\n";

}  // namespace

class TestZoneTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesBothFiles();
    void skipsMalformedLines_data();
    void skipsMalformedLines();
    void readsTheSystemTable();
    void loadsFromTzdir();
};

void TestZoneTable::parsesBothFiles() {
    const ZoneTable table = ZoneTable::parse(zoneTab, zone1970Tab);

    QStringList cities;
    for (const ZoneLocation& entry : table.all()) {
        cities << entry.city;
    }
    QCOMPARE(cities, QStringList({"Berlin", "Buenos Aires", "Dubai", "McMurdo", "New York"}));

    const std::optional<ZoneLocation> berlin = table.find(QStringLiteral("Europe/Berlin"));
    QVERIFY(berlin);
    QCOMPARE(berlin->countryCodes, QStringLiteral("DE"));  // zone.tab's entry
    QCOMPARE(berlin->latitude, 52.5);
    QCOMPARE(berlin->longitude, 13 + 22 / 60.0);

    // Seconds, a western longitude and a carriage return before the line feed.
    const std::optional<ZoneLocation> newYork = table.find(QStringLiteral("America/New_York"));
    QVERIFY(newYork);
    QCOMPARE(newYork->latitude, 40 + 42 / 60.0 + 51 / 3600.0);
    QCOMPARE(newYork->longitude, -(74 + 23 / 3600.0));

    const std::optional<ZoneLocation> buenosAires =
        table.find(QStringLiteral("America/Argentina/Buenos_Aires"));
    QVERIFY(buenosAires);
    QCOMPARE(buenosAires->latitude, -(34 + 36 / 60.0));
    QCOMPARE(buenosAires->longitude, -(58 + 27 / 60.0));

    const std::optional<ZoneLocation> dubai = table.find(QStringLiteral("Asia/Dubai"));
    QVERIFY(dubai);
    QCOMPARE(dubai->countryCodes, QStringLiteral("AE,OM,RE,SC,TF"));

    QVERIFY(!table.find(QStringLiteral("Europe/Paris")));
    QVERIFY(!table.find(QStringLiteral("Berlin")));
}

void TestZoneTable::skipsMalformedLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("minutes 60") << QByteArray("DE\t+5260+01322\tEurope/Oops");
    QTest::newRow("seconds 60") << QByteArray("DE\t+523060+0132200\tEurope/Oops");
    QTest::newRow("latitude 91") << QByteArray("DE\t+9100+01322\tEurope/Oops");
    QTest::newRow("longitude 181") << QByteArray("DE\t+5230+18100\tEurope/Oops");
    QTest::newRow("three-digit latitude") << QByteArray("DE\t+05230+01322\tEurope/Oops");
    QTest::newRow("odd digits") << QByteArray("DE\t+523+01322\tEurope/Oops");
    QTest::newRow("seconds on one half") << QByteArray("DE\t+523000+01322\tEurope/Oops");
    QTest::newRow("seconds on the other") << QByteArray("DE\t+5230+0132200\tEurope/Oops");
    QTest::newRow("no sign") << QByteArray("DE\t5230+01322\tEurope/Oops");
    QTest::newRow("no longitude") << QByteArray("DE\t+5230\tEurope/Oops");
    QTest::newRow("letters in coordinates") << QByteArray("DE\t+5230+0132x\tEurope/Oops");
    QTest::newRow("empty coordinates") << QByteArray("DE\t\tEurope/Oops");
    QTest::newRow("no zone") << QByteArray("DE\t+5230+01322");
    QTest::newRow("empty zone") << QByteArray("DE\t+5230+01322\t\tcomment");
    QTest::newRow("space in zone") << QByteArray("DE\t+5230+01322\tEurope/Oo ps");
    QTest::newRow("zone ending in a slash") << QByteArray("DE\t+5230+01322\tEurope/");
    QTest::newRow("non-ASCII zone") << QByteArray("CH\t+4723+00832\tEurope/Z\xc3\xbcrich");
    QTest::newRow("lower-case country") << QByteArray("de\t+5230+01322\tEurope/Oops");
    QTest::newRow("three-letter country") << QByteArray("DEU\t+5230+01322\tEurope/Oops");
    QTest::newRow("country list ending in a comma") << QByteArray("DE,\t+5230+01322\tEurope/Oops");
    QTest::newRow("spaces for tabs") << QByteArray("DE +5230+01322 Europe/Oops");
    QTest::newRow("a fifth field") << QByteArray("DE\t+5230+01322\tEurope/Oops\tc\textra");
    QTest::newRow("NUL bytes") << QByteArray("DE\t+52") + '\0' +
                                      QByteArray("30+01322\tEurope/Oops");
}

void TestZoneTable::skipsMalformedLines() {
    QFETCH(QByteArray, line);
    // Between two good lines, in either file.
    const QByteArray text =
        "DE\t+5230+01322\tEurope/Berlin\n" + line + "\nFR\t+4852+00220\tEurope/Paris\n";
    for (const ZoneTable& table : {ZoneTable::parse(text, {}), ZoneTable::parse({}, text)}) {
        QCOMPARE(table.all().size(), size_t(2));
        QVERIFY(table.find(QStringLiteral("Europe/Berlin")));
        QVERIFY(table.find(QStringLiteral("Europe/Paris")));
    }
}

void TestZoneTable::readsTheSystemTable() {
    const QString folder = QStringLiteral("/usr/share/zoneinfo");
    const ZoneTable table = ZoneTable::load(folder);

    const std::optional<ZoneLocation> berlin = table.find(QStringLiteral("Europe/Berlin"));
    QVERIFY(berlin);
    QCOMPARE(berlin->city, QStringLiteral("Berlin"));
    QCOMPARE(berlin->countryCodes, QStringLiteral("DE"));
    QVERIFY(qAbs(berlin->latitude - 52.5) < 0.01);
    QVERIFY(qAbs(berlin->longitude - 13.37) < 0.01);
    const std::optional<ZoneLocation> newYork = table.find(QStringLiteral("America/New_York"));
    QVERIFY(newYork);
    QCOMPARE(newYork->city, QStringLiteral("New York"));
    QVERIFY(qAbs(newYork->latitude - 40.71) < 0.01);
    QVERIFY(qAbs(newYork->longitude + 74.01) < 0.01);

    // Every zone of either file, each once.
    QFile zone1970(folder + QStringLiteral("/zone1970.tab"));
    QVERIFY(zone1970.open(QIODevice::ReadOnly));
    int listed = 0;
    for (const QByteArray& line : zone1970.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (!line.startsWith('#') && fields.size() >= 3) {
            ++listed;
            QVERIFY2(table.find(QString::fromLatin1(fields[2])), fields[2].constData());
        }
    }
    QVERIFY(listed > 300);
    QStringList zones;
    for (const ZoneLocation& entry : table.all()) {
        zones << entry.zone;
    }
    QCOMPARE(zones.removeDuplicates(), 0);
}

void TestZoneTable::loadsFromTzdir() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("zone1970.tab")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(zone1970Tab) == zone1970Tab.size());
    file.close();

    // zone.tab missing: zone1970.tab alone.
    qputenv("TZDIR", QFile::encodeName(folder.path()));
    const ZoneTable table = ZoneTable::load();
    QCOMPARE(table.all().size(), size_t(2));
    QCOMPARE(table.find(QStringLiteral("Europe/Berlin"))->countryCodes,
             QStringLiteral("DE,DK,NO,SE,SJ"));

    qputenv("TZDIR", QFile::encodeName(folder.filePath(QStringLiteral("missing"))));
    QVERIFY(ZoneTable::load().isEmpty());
    qunsetenv("TZDIR");
}

QTEST_GUILESS_MAIN(TestZoneTable)
#include "tst_zonetable.moc"
