#include <QCoreApplication>
#include <QtTest>

#include "shell/MVAppSupportUtility.h"
#include "support/TestEnvironment.h"

class TestReleaseString : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calcReleaseString_data() {
        QTest::addColumn<qint64>("release");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.2.1") << qint64(10201) << "1.2.1";
        QTest::newRow("zero patch dropped") << qint64(10200) << "1.2";
        QTest::newRow("only the last .0 goes") << qint64(10000) << "1.0";
        QTest::newRow("zero minor kept") << qint64(10010) << "1.0.10";
        QTest::newRow("two-digit minor and patch") << qint64(11010) << "1.10.10";
        QTest::newRow("two-digit major") << qint64(120305) << "12.3.5";
        QTest::newRow("four digits keep the patch's zero") << qint64(1201) << "1.2.01";
        QTest::newRow("four digits, .00 stays") << qint64(1200) << "1.2.00";
        QTest::newRow("three digits") << qint64(999) << "";
        QTest::newRow("one digit") << qint64(7) << "";
        QTest::newRow("zero") << qint64(0) << "";
        QTest::newRow("minus sign counts as a character") << qint64(-123) << "-.1.23";
        QTest::newRow("negative five characters") << qint64(-1234) << "-.12.34";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "922337203685477.58.7";
    }
    void calcReleaseString() {
        QFETCH(qint64, release);
        QFETCH(QString, expected);
        const QString result = MVAppSupportUtility::calcReleaseString(release);
        QCOMPARE(result, expected);
        QVERIFY(!result.isNull());
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestReleaseString)
#include "tst_releasestring.moc"
