/*
 * Checks the transformer that replaces date and time tags in a text with parts of the current
 * moment. Each data row fixes the clock at a chosen moment, runs the transformer on an input and
 * compares the resulting string. The set time belongs to Clock rather than to the test object, so
 * it outlasts a test function unless it is reset.
 */
#include "bindings/MVDateTagElaborated.h"
#include "platform/core/Clock.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

// Runs with TZ=Europe/Berlin (see datetag.cmake): tags show local wall-clock time.
class TestDateTag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row, also after a failed one, so no set time
    // leaks into the next.
    void cleanup() { Clock::setTestNow(QDateTime()); }

    void expands_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("expected");

        // Single-digit month, day, hour, minute and second make a lost leading zero visible.
        const QDateTime march(QDate(2024, 3, 5), QTime(7, 8, 9));
        QTest::newRow("date") << march << QVariant("Report <YY>-<mm>-<dd>") << "Report 2024-03-05";
        QTest::newRow("every tag")
            << march << QVariant("<yy><mm><dd>_<hh><ii><ss>") << "240305_070809";
        QTest::newRow("a tag twice") << march << QVariant("<dd>/<dd>") << "05/05";
        // Tags are matched by exact case: <yy> and <YY> are two different tags, and <Yy> is
        // neither.
        QTest::newRow("other case stays")
            << march << QVariant("<MM> and <HH> and <Yy>") << "<MM> and <HH> and <Yy>";
        QTest::newRow("no tags") << march << QVariant("text without tags") << "text without tags";
        QTest::newRow("incomplete tag") << march << QVariant("<yy") << "<yy";
        // Only the complete inner <ss> is replaced; the brackets and letters around it stay as
        // text.
        QTest::newRow("nested brackets") << march << QVariant("<<ss>>, <s<ss>s>") << "<09>, <s09s>";
        QTest::newRow("empty") << march << QVariant("") << "";
        QTest::newRow("nil") << march << QVariant() << "";
        QTest::newRow("midnight") << QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0))
                                  << QVariant("<hh>:<ii>:<ss>") << "00:00:00";
        QTest::newRow("year 2000")
            << QDateTime(QDate(2000, 1, 1), QTime(12, 0, 0)) << QVariant("<yy> <YY>") << "00 2000";
        QTest::newRow("year 2007")
            << QDateTime(QDate(2007, 12, 31), QTime(23, 59, 59))
            << QVariant("<yy> <YY> <mm>/<dd> <hh>:<ii>:<ss>") << "07 2007 12/31 23:59:59";
        // The long year is not padded to four digits, and the short one is its last two digits,
        // 99.
        QTest::newRow("year 999") << QDateTime(QDate(999, 6, 1), QTime(1, 2, 3))
                                  << QVariant("<YY>/<yy>") << "999/99";
        // 06:08:09 UTC is 07:08:09 in Berlin in winter, 08:08:09 in summer.
        QTest::newRow("UTC moment in local winter time")
            << QDateTime(QDate(2024, 3, 5), QTime(6, 8, 9), Qt::UTC) << QVariant("<hh>:<ii>")
            << "07:08";
        QTest::newRow("UTC moment in local summer time")
            << QDateTime(QDate(2024, 7, 5), QTime(6, 8, 9), Qt::UTC) << QVariant("<hh>") << "08";
        // 23:30 UTC is 00:30 in Berlin on the next day, so day, month and year must all be taken
        // after the conversion to local time.
        QTest::newRow("UTC evening is the next local day")
            << QDateTime(QDate(2024, 12, 31), QTime(23, 30, 0), Qt::UTC)
            << QVariant("<YY>-<mm>-<dd> <hh>") << "2025-01-01 00";
    }
    void expands() {
        QFETCH(QDateTime, moment);
        QFETCH(QVariant, input);
        QFETCH(QString, expected);
        Clock::setTestNow(moment);
        const QVariant result = MVDateTagElaborated().transformedValue(input);
        // toString() would also convert other types, so the type is checked first.
        QCOMPARE(result.metaType().id(), int(QMetaType::QString));
        QCOMPARE(result.toString(), expected);
        QVERIFY(!result.toString().isNull());
    }

    void readsTheClockAtEveryCall() {
        MVDateTagElaborated t;
        // The same object is used at two moments a second apart, so a time kept from construction
        // or from the first call would fail.
        Clock::setTestNow(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
        QCOMPARE(t.transformedValue(QStringLiteral("<ss>")).toString(), QStringLiteral("09"));
        Clock::setTestNow(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 10)));
        QCOMPARE(t.transformedValue(QStringLiteral("<ss>")).toString(), QStringLiteral("10"));
        // Back on the real clock.
        Clock::setTestNow(QDateTime());
        // The year is read before and after the call, so the test also passes when the year
        // changes in between.
        const int before = QDate::currentDate().year();
        const int year = t.transformedValue(QStringLiteral("<YY>")).toString().toInt();
        QVERIFY(year == before || year == QDate::currentDate().year());
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestDateTag)
#include "tst_datetag.moc"
