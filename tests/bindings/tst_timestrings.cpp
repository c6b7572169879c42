#include "bindings/MVStringUtils.h"
#include "bindings/RandomInteger.h"
#include "platform/core/Clock.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtTest>

#include <cstdlib>

// The serial and the generator's seeding are process-wide and never reset, so this unit
// has its own process and its test functions run in order from a fresh state.
class TestTimeStrings : public QObject {
    Q_OBJECT

    const QDateTime march{QDate(2024, 3, 5), QTime(7, 8, 9)};

private Q_SLOTS:
    void serialsFromAFreshProcess() {
        // The stored last string starts as the empty string, so "" first counts as a repeat.
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(QStringLiteral("")), QStringLiteral("1"));
        const QString s = QStringLiteral("20240305070809");
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(s), QStringLiteral("0"));
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(s), QStringLiteral("1"));
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(s), QStringLiteral("2"));
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(QStringLiteral("other")),
                 QStringLiteral("0"));
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(s), QStringLiteral("0"));
        // nil equals nothing, not even the empty string.
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(QString()), QStringLiteral("0"));
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(QString()), QStringLiteral("0"));
        QCOMPARE(MVStringUtils::getNewSerialForTimeString(QStringLiteral("")), QStringLiteral("0"));
    }

    void timeStrings() {
        Clock::setTestNow(march);
        QCOMPARE(MVStringUtils::uniqueTimeString(), QStringLiteral("20240305070809"));
        QCOMPARE(MVStringUtils::uniqueTimeSerialString(), QStringLiteral("202403050708090"));
        QCOMPARE(MVStringUtils::uniqueTimeSerialString(), QStringLiteral("202403050708091"));
        Clock::setTestNow(march.addSecs(1));
        QCOMPARE(MVStringUtils::uniqueTimeSerialString(), QStringLiteral("202403050708100"));
        Clock::setTestNow(QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0)));
        QCOMPARE(MVStringUtils::uniqueTimeString(), QStringLiteral("20241231000000"));
        Clock::setTestNow(QDateTime(QDate(999, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(MVStringUtils::uniqueTimeString(), QStringLiteral("9990102030405"));
    }

    void timeRandString() {
        Clock::setTestNow(march);
        const QRegularExpression form(QStringLiteral("^20240305070809([0-9]{5,10})$"));
        for (int i = 0; i < 50; ++i) {
            const QString s = MVStringUtils::uniqueTimeRandString();
            const QRegularExpressionMatch match = form.match(s);
            QVERIFY2(match.hasMatch(), qPrintable(s));
            const qint64 r = match.captured(1).toLongLong();
            QVERIFY(r >= 1 && r <= 2147483648LL);
        }
        Clock::setTestNow(QDateTime());
    }

    // Seeded once by the first draw (above), then every draw is the C library's random().
    void randomIntegersComeFromRandom() {
        srandom(42);
        const long first = random();
        const long second = random();
        srandom(42);
        QCOMPARE(randomIntegerInRange(0, std::numeric_limits<qint64>::max()), qint64(first));
        QCOMPARE(randomIntegerInRange(10, 12), 10 + qint64(second % 3));
    }

    void randomIntegerRanges_data() {
        QTest::addColumn<qint64>("lowest");
        QTest::addColumn<qint64>("highest");
        const qint64 min = std::numeric_limits<qint64>::min();
        const qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("one value") << qint64(7) << qint64(7);
        QTest::newRow("small") << qint64(-3) << qint64(3);
        QTest::newRow("wider than the generator") << qint64(1) << qint64(32000000000000);
        QTest::newRow("the whole 64-bit range") << min << max;
        QTest::newRow("at the top") << max - 2 << max;
        QTest::newRow("at the bottom") << min << min + 2;
    }
    void randomIntegerRanges() {
        QFETCH(qint64, lowest);
        QFETCH(qint64, highest);
        for (int i = 0; i < 200; ++i) {
            const qint64 r = randomIntegerInRange(lowest, highest);
            QVERIFY(r >= lowest && r <= highest);
            // Never more than 2^31 - 1 above the lowest (unsigned: the range may span 2^64).
            QVERIFY(quint64(r) - quint64(lowest) <= 2147483647U);
        }
    }

    // An empty or reversed range would divide by zero or wrap: it answers the lowest.
    void reversedRangeGivesTheLowest() {
        QCOMPARE(randomIntegerInRange(5, 4), qint64(5));
        QCOMPARE(randomIntegerInRange(5, -100), qint64(5));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestTimeStrings)
#include "tst_timestrings.moc"
