/*
 * Pins down how text and variants are read as int, long, short, bool and float. Functions ending
 * in _data fill tables that Qt Test feeds row by row to the slot of the same name, so column names
 * and types must agree on both sides. Text is read from the front for as long as it forms a
 * number, and clamps when it is too large. Integers already held in a variant lose their high bits
 * instead. Values that are neither text nor number read as zero or false.
 */
#include "platform/core/ValueReading.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
// Rows cast these limits to qlonglong because Qt Test checks each value's type against its column,
// and int64_t may be long where qlonglong is long long.
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
}  // namespace

class TestValueReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rule behind these rows: skip white space, take at most one sign, then read decimal
    // digits up to the first other character. With no digit in that place the result is 0. Each
    // row has two results because int and long clamp at different limits.
    void integersFromStrings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("intValue");
        QTest::addColumn<qlonglong>("longValue");

        QTest::newRow("plain") << QStringLiteral("42") << 42 << 42LL;
        QTest::newRow("leading spaces") << QStringLiteral("   42") << 42 << 42LL;
        QTest::newRow("tab and line breaks") << QStringLiteral("\t\n\r 7") << 7 << 7LL;
        QTest::newRow("plus sign") << QStringLiteral("+5") << 5 << 5LL;
        QTest::newRow("minus sign") << QStringLiteral("-5") << -5 << -5LL;
        QTest::newRow("negative zero") << QStringLiteral("-0") << 0 << 0LL;
        QTest::newRow("leading zeros are decimal") << QStringLiteral("010") << 10 << 10LL;
        QTest::newRow("trailing garbage") << QStringLiteral("12abc") << 12 << 12LL;
        QTest::newRow("stops at inner space") << QStringLiteral("1 2") << 1 << 1LL;
        QTest::newRow("stops at decimal point") << QStringLiteral("3.99") << 3 << 3LL;
        QTest::newRow("int max") << QStringLiteral("2147483647") << kIntMax << 2147483647LL;
        // One more than an int can hold: the int reading stays at 2147483647 while the long
        // reading keeps 2147483648. Cutting to 32 bits would turn it into -2147483648.
        QTest::newRow("just above int max")
            << QStringLiteral("2147483648") << kIntMax << 2147483648LL;
        QTest::newRow("int min") << QStringLiteral("-2147483648") << kIntMin << -2147483648LL;
        QTest::newRow("just below int min")
            << QStringLiteral("-2147483649") << kIntMin << -2147483649LL;
        QTest::newRow("long max") << QStringLiteral("9223372036854775807") << kIntMax
                                  << qlonglong(kLongMax);
        QTest::newRow("just above long max")
            << QStringLiteral("9223372036854775808") << kIntMax << qlonglong(kLongMax);
        // The expected value comes from numeric_limits because C++ has no negative literals:
        // writing the number out would negate 9223372036854775808, which is too large for a signed
        // 64-bit type.
        QTest::newRow("long min") << QStringLiteral("-9223372036854775808") << kIntMin
                                  << qlonglong(kLongMin);
        QTest::newRow("just below long min")
            << QStringLiteral("-9223372036854775809") << kIntMin << qlonglong(kLongMin);
        // Thirty digits pass the 64-bit limit long before the text ends, so the running total must
        // not wrap on the remaining digits, and the trailing letter must not undo the clamping.
        QTest::newRow("far too many digits")
            << QStringLiteral("123456789012345678901234567890x") << kIntMax << qlonglong(kLongMax);
        QTest::newRow("far too many negative digits")
            << QStringLiteral("-123456789012345678901234567890") << kIntMin << qlonglong(kLongMin);
        QTest::newRow("letters") << QStringLiteral("abc") << 0 << 0LL;
        QTest::newRow("empty") << QString() << 0 << 0LL;
        QTest::newRow("only white space") << QStringLiteral(" \t ") << 0 << 0LL;
        QTest::newRow("lone minus") << QStringLiteral("-") << 0 << 0LL;
        // After the first sign a digit has to follow, so this gives 0 and not -1. The next row
        // holds the same rule for a space.
        QTest::newRow("two signs") << QStringLiteral("+-1") << 0 << 0LL;
        QTest::newRow("space after sign") << QStringLiteral("- 1") << 0 << 0LL;
        // QChar::isDigit accepts these two characters, so a reader built on it would find a number
        // here. Only '0' to '9' may count.
        QTest::newRow("non-ASCII digits") << QStringLiteral("\u0661\u0662") << 0 << 0LL;
    }
    void integersFromStrings() {
        QFETCH(QString, text);
        QFETCH(int, intValue);
        QFETCH(qlonglong, longValue);

        QCOMPARE(ValueReading::intValue(text), intValue);
        QCOMPARE(ValueReading::longValue(text), longValue);
        // Through a variant the reading is the same.
        QCOMPARE(ValueReading::intValue(QVariant(text)), intValue);
        QCOMPARE(ValueReading::longValue(QVariant(text)), longValue);
    }

    // Same prefix rule as for integers, with an optional fraction and exponent. The point is a dot
    // whatever the locale, and digits may be absent on one side of it but not on both.
    void floatFromStrings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("expected");

        QTest::newRow("decimal") << QStringLiteral("1.5") << 1.5f;
        // The space is skipped, -2.5 times 10 to the 2nd gives -250, and the x ends the number.
        QTest::newRow("exponent with garbage") << QStringLiteral(" -2.5e2x") << -250.0f;
        QTest::newRow("upper-case exponent") << QStringLiteral("2E3") << 2000.0f;
        QTest::newRow("explicit plus") << QStringLiteral("+0.25") << 0.25f;
        QTest::newRow("no integer part") << QStringLiteral(".5") << 0.5f;
        QTest::newRow("negative, no integer part") << QStringLiteral("-.5") << -0.5f;
        QTest::newRow("trailing point") << QStringLiteral("5.") << 5.0f;
        QTest::newRow("second point ends it") << QStringLiteral("1.5.6") << 1.5f;
        // An exponent counts only when digits follow the e, so the result is the 3 before it.
        QTest::newRow("dangling exponent") << QStringLiteral("3e") << 3.0f;
        QTest::newRow("comma is not a decimal point") << QStringLiteral("1,5") << 1.0f;
        // C's strtof would read this row and the next two as infinity, not-a-number and 8 (1 times
        // 2 to the 3rd). Here each must give 0, so text cannot bring in a value that is not finite
        // by naming it.
        QTest::newRow("inf") << QStringLiteral("inf") << 0.0f;
        QTest::newRow("nan") << QStringLiteral("nan") << 0.0f;
        QTest::newRow("hexadecimal") << QStringLiteral("0x1p3") << 0.0f;
        // 1e400 is too large even for a double, while 1e39 further down fits a double but exceeds
        // the float limit of about 3.4e38. Both must end as infinity, so the range matters at
        // either width.
        QTest::newRow("overflow") << QStringLiteral("1e400") << kInfinity;
        QTest::newRow("negative overflow") << QStringLiteral("-1e400") << -kInfinity;
        QTest::newRow("overflow with explicit plus") << QStringLiteral("1e+400") << kInfinity;
        QTest::newRow("beyond float range") << QStringLiteral("1e39") << kInfinity;
        QTest::newRow("underflow") << QStringLiteral("1e-400") << 0.0f;
        QTest::newRow("lone point") << QStringLiteral(".") << 0.0f;
        QTest::newRow("exponent only") << QStringLiteral("e5") << 0.0f;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0f;
        QTest::newRow("empty") << QString() << 0.0f;
        QTest::newRow("two minus signs") << QStringLiteral("--1") << 0.0f;
        QTest::newRow("plus then minus") << QStringLiteral("+-1") << 0.0f;
        QTest::newRow("minus then plus") << QStringLiteral("-+1") << 0.0f;
    }
    void floatFromStrings() {
        QFETCH(QString, text);
        QFETCH(float, expected);

        const float got = ValueReading::floatValue(text);
        QCOMPARE(got, expected);
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own. For example, "--1"
        // must give plain 0.0, without keeping the minus it started with.
        QCOMPARE(std::signbit(got), std::signbit(expected));
        QCOMPARE(ValueReading::floatValue(QVariant(text)), expected);
    }

    // After white space, one of Y, y, T or t decides for true at once. Otherwise one optional sign
    // and any zeros are passed over, and the result is true only if a digit from 1 to 9 comes
    // next. Whatever follows the deciding character is ignored.
    void boolFromStrings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");

        QTest::newRow("Y") << QStringLiteral("Y") << true;
        QTest::newRow("y") << QStringLiteral("y") << true;
        QTest::newRow("T") << QStringLiteral("T") << true;
        QTest::newRow("t") << QStringLiteral("t") << true;
        QTest::newRow("yes after space") << QStringLiteral(" yes") << true;
        QTest::newRow("true after tab and line feed") << QStringLiteral("\t\ntrue") << true;
        QTest::newRow("y then sign") << QStringLiteral("y+") << true;
        QTest::newRow("digit then letter") << QStringLiteral("1a") << true;
        QTest::newRow("signed with zeros") << QStringLiteral("-0001") << true;
        QTest::newRow("zeros then nine") << QStringLiteral("0009") << true;
        // The letter counts only directly after the white space. Here the sign and the zero come
        // first, so y stands where a digit from 1 to 9 is needed.
        QTest::newRow("sign zero y") << QStringLiteral("+0y") << false;
        QTest::newRow("zero") << QStringLiteral("0") << false;
        QTest::newRow("zeros") << QStringLiteral("00") << false;
        // After the zero comes a point, which is no digit, so the text is false although its
        // number is not zero. A double of 0.25 is true in numberKinds.
        QTest::newRow("zero point five") << QStringLiteral("0.5") << false;
        QTest::newRow("two signs") << QStringLiteral("+-1") << false;
        QTest::newRow("lone sign") << QStringLiteral("-") << false;
        QTest::newRow("sign then y") << QStringLiteral("+y") << false;
        QTest::newRow("N") << QStringLiteral("N") << false;
        QTest::newRow("no") << QStringLiteral("no") << false;
        QTest::newRow("false") << QStringLiteral("false") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("only white space") << QStringLiteral("  \n") << false;
    }
    void boolFromStrings() {
        QFETCH(QString, text);
        QFETCH(bool, expected);

        QCOMPARE(ValueReading::boolValue(text), expected);
        QCOMPARE(ValueReading::boolValue(QVariant(text)), expected);
    }

    // Numbers keep their low 16 bits, read as signed, and do not clamp. Floating-point values
    // first lose their fraction, toward zero.
    void shortValueNarrows_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");

        QTest::newRow("fits") << QVariant(1234) << 1234;
        // 40000 is above 32767, so it becomes 40000 - 65536 = -25536.
        QTest::newRow("40000") << QVariant(40000) << -25536;
        QTest::newRow("65541") << QVariant(65541) << 5;
        QTest::newRow("70000") << QVariant(70000) << 4464;
        // One below the smallest short wraps to the other end: -32769 + 65536 = 32767.
        QTest::newRow("-32769") << QVariant(-32769) << 32767;
        // Adding 2^32 changes only bits above the low 16, so the result equals that of 40000
        // alone.
        QTest::newRow("64-bit") << QVariant(qlonglong(0x100000000LL + 40000)) << -25536;
        QTest::newRow("double 40000.7") << QVariant(40000.7) << -25536;
        QTest::newRow("double -1.9 toward zero") << QVariant(-1.9) << -1;
        QTest::newRow("float 2.9") << QVariant::fromValue(2.9f) << 2;
        QTest::newRow("true") << QVariant(true) << 1;
        QTest::newRow("false") << QVariant(false) << 0;
        QTest::newRow("nan") << QVariant(std::nan("")) << 0;
        QTest::newRow("nil") << QVariant() << 0;
    }
    void shortValueNarrows() {
        QFETCH(QVariant, value);
        QFETCH(int, expected);

        QCOMPARE(int(ValueReading::shortValue(value)), expected);
    }

    // Floats out of the 64-bit range go through the saturated integer, never through an
    // undefined cast (the sanitizer build watches for that).
    void hugeFloatsTakeTheIntegerRoute() {
        // These two hold whatever the 64-bit limits narrow to. The checks below then demand the
        // same from 1e300, -1e300 and infinity, which shows that a huge double saturates at 64
        // bits before it narrows, and not at the limits of a short.
        const int16_t high = ValueReading::shortValue(QVariant(qlonglong(kLongMax)));
        const int16_t low = ValueReading::shortValue(QVariant(qlonglong(kLongMin)));
        QCOMPARE(ValueReading::shortValue(QVariant(1e300)), high);
        QCOMPARE(ValueReading::shortValue(QVariant(-1e300)), low);
        QCOMPARE(ValueReading::shortValue(QVariant(std::numeric_limits<double>::infinity())), high);
        QCOMPARE(ValueReading::longValue(QVariant(1e300)), kLongMax);
        QCOMPARE(ValueReading::longValue(QVariant(-1e300)), kLongMin);
        // Not-a-number has no nearest integer to saturate to, so it reads as 0.
        QCOMPARE(ValueReading::longValue(QVariant(std::nan(""))), 0);
        QCOMPARE(ValueReading::intValue(QVariant(std::nan(""))), 0);
        QCOMPARE(ValueReading::intValue(QVariant(1e300)),
                 ValueReading::intValue(QVariant(qlonglong(kLongMax))));
    }

    // One value is read four ways per row. The bool asks whether the original value differs from
    // zero, so it can be true where the int reading is 0.
    void numberKinds_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("intValue");
        QTest::addColumn<qlonglong>("longValue");
        QTest::addColumn<bool>("boolValue");
        QTest::addColumn<float>("floatValue");

        QTest::newRow("true") << QVariant(true) << 1 << 1LL << true << 1.0f;
        QTest::newRow("false") << QVariant(false) << 0 << 0LL << false << 0.0f;
        QTest::newRow("int") << QVariant(-7) << -7 << -7LL << true << -7.0f;
        QTest::newRow("int zero") << QVariant(0) << 0 << 0LL << false << 0.0f;
        // The long holds 4000000000 unchanged, but the int keeps the low 32 bits: 4000000000 -
        // 4294967296 = -294967296.
        QTest::newRow("unsigned int")
            << QVariant(4000000000U) << -294967296 << 4000000000LL << true << 4e9f;
        QTest::newRow("short") << QVariant::fromValue(short(-3)) << -3 << -3LL << true << -3.0f;
        // The int keeps only the 5. A float near 2^32 has steps of 512, so both the literal and
        // the reading round to 4294967296.
        QTest::newRow("qlonglong 2^32+5") << QVariant(qlonglong(0x100000000LL + 5)) << 5
                                          << 0x100000005LL << true << 4294967301.0f;
        // The low 32 bits are all zero, so the int is 0 while the bool is true. A bool derived
        // from the int reading would fail here.
        QTest::newRow("qlonglong 2^32")
            << QVariant(qlonglong(0x100000000LL)) << 0 << 0x100000000LL << true << 4294967296.0f;
        // All 64 bits are set, which is -1 when read as signed. The float is -1 too, so it follows
        // the signed reading and not the unsigned size of about 1.8e19.
        QTest::newRow("qulonglong max")
            << QVariant(std::numeric_limits<qulonglong>::max()) << -1 << -1LL << true << -1.0f;
        QTest::newRow("qulonglong small")
            << QVariant(qulonglong(12)) << 12 << 12LL << true << 12.0f;
        QTest::newRow("double") << QVariant(2.75) << 2 << 2LL << true << 2.75f;
        QTest::newRow("negative double") << QVariant(-2.75) << -2 << -2LL << true << -2.75f;
        QTest::newRow("double below one") << QVariant(0.25) << 0 << 0LL << true << 0.25f;
        QTest::newRow("double zero") << QVariant(0.0) << 0 << 0LL << false << 0.0f;
        QTest::newRow("float") << QVariant::fromValue(-1.5f) << -1 << -1LL << true << -1.5f;
        // A byte array is not taken for text, even when it holds digits, so it reads as 0 like a
        // list or an empty variant.
        QTest::newRow("byte array") << QVariant(QByteArray("12")) << 0 << 0LL << false << 0.0f;
        QTest::newRow("list") << QVariant(QVariantList{1, 2}) << 0 << 0LL << false << 0.0f;
        QTest::newRow("nil") << QVariant() << 0 << 0LL << false << 0.0f;
    }
    void numberKinds() {
        QFETCH(QVariant, value);
        QFETCH(int, intValue);
        QFETCH(qlonglong, longValue);
        QFETCH(bool, boolValue);
        QFETCH(float, floatValue);

        QCOMPARE(ValueReading::intValue(value), intValue);
        QCOMPARE(ValueReading::longValue(value), longValue);
        QCOMPARE(ValueReading::boolValue(value), boolValue);
        QCOMPARE(ValueReading::floatValue(value), floatValue);
    }

    // A bool counts as a number, while text made of digits does not. Byte arrays and empty
    // variants are not numbers, matching the zeros they give in numberKinds.
    void kindsAreTold() {
        QVERIFY(ValueReading::isNumber(QVariant(true)));
        QVERIFY(ValueReading::isNumber(QVariant(1.5)));
        QVERIFY(ValueReading::isNumber(QVariant(qulonglong(1))));
        QVERIFY(!ValueReading::isNumber(QVariant(QStringLiteral("1"))));
        QVERIFY(!ValueReading::isNumber(QVariant(QByteArray("1"))));
        QVERIFY(!ValueReading::isNumber(QVariant()));
        QVERIFY(ValueReading::isString(QVariant(QStringLiteral("1"))));
        QVERIFY(!ValueReading::isString(QVariant(QByteArray("1"))));
        QVERIFY(!ValueReading::isString(QVariant(1)));
    }
};

// The moc include that follows has to come after the class: it defines the meta-object of a
// Q_OBJECT class declared in a .cpp file, through which Qt Test finds the slots.
LUMENSWAP_TEST_GUILESS_MAIN(TestValueReading)
#include "tst_valuereading.moc"
