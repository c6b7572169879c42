/*
 * Checks the string helpers: UUID creation, trimming, filtering by a set of characters, padding
 * with zeros, and shortening a text to a pixel width. Most tests are tables of rows that a
 * function of the same name runs one by one. The helpers differ in what they count as a space and
 * in whether an empty result is null, so many rows pin down just those differences. The width
 * tests measure with a real font, which initTestCase() makes sure is installed.
 */
#include <QApplication>
#include <QtTest>

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>

#include "bindings/MVStringUtils.h"
#include "support/TestEnvironment.h"

#include <cmath>

class TestStringUtils : public QObject {
    Q_OBJECT

    static QFont font(int pixelSize) {
        QFont f(QStringLiteral("DejaVu Sans"));
        // A size in pixels keeps the measured widths independent of the screen's resolution, which
        // a size in points would not.
        f.setPixelSize(pixelSize);
        return f;
    }

private Q_SLOTS:
    // Qt silently substitutes another family when the requested one is missing. QFontInfo reports
    // the font really used, so a missing font stops the run here instead of upsetting the width
    // tests later.
    void initTestCase() {
        // A real font, so that widths are real widths.
        QCOMPARE(QFontInfo(font(12)).family(), QStringLiteral("DejaVu Sans"));
    }

    void uuids() {
        // Upper-case digits and no surrounding braces are part of the expected form; QUuid's
        // default text has lower case and braces.
        const QRegularExpression form(
            QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        const QString a = MVStringUtils::createUUIDString();
        const QString b = MVStringUtils::uniqueUUIDString();
        QVERIFY2(form.match(a).hasMatch(), qPrintable(a));
        QVERIFY2(form.match(b).hasMatch(), qPrintable(b));
        // Both creating functions must give a fresh value at each call, so neither may repeat the
        // first one.
        QVERIFY(a != b);
        QVERIFY(MVStringUtils::createUUIDString() != a);
    }

    void trimming_data() {
        // The name of the helper to call; trimming() turns it into the call.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // null: nil

        QTest::newRow("initial spaces: tab, space") << "removeInitialSpaces"
                                                    << "\t ab"
                                                    << "ab";
        // Unicode spaces count as spaces for this helper, while trimLateralSpace, further down,
        // leaves a no-break space in place.
        QTest::newRow("initial spaces: no-break space")
            << "removeInitialSpaces" << QStringLiteral("\u00a0\u2003ab") << "ab";
        QTest::newRow("initial spaces: trailing stay") << "removeInitialSpaces"
                                                       << " ab  "
                                                       << "ab  ";
        QTest::newRow("initial spaces: line feed is no space") << "removeInitialSpaces"
                                                               << "\nab"
                                                               << "\nab";
        // When nothing is left, this helper answers null rather than an empty string, both for
        // empty input and for input made only of spaces.
        QTest::newRow("initial spaces: empty") << "removeInitialSpaces"
                                               << "" << QString();
        QTest::newRow("initial spaces: only spaces") << "removeInitialSpaces"
                                                     << " \t " << QString();
        QTest::newRow("lateral space") << "trimLateralSpace"
                                       << "  a b  "
                                       << "a b";
        // Only the outer plain spaces go. The tab and the line feed end the trimming on their
        // sides, so they stay along with what lies between them.
        QTest::newRow("lateral space: tab and line feed stay") << "trimLateralSpace"
                                                               << " \ta\n "
                                                               << "\ta\n";
        QTest::newRow("lateral space: no-break space stays")
            << "trimLateralSpace" << QStringLiteral("\u00a0a ") << QStringLiteral("\u00a0a");
        QTest::newRow("remove lateral space") << "removeLateralSpace"
                                              << "  a  "
                                              << "a";
        // Quotes are removed from each end independently, not in pairs: two go on the left and one
        // on the right.
        QTest::newRow("lateral quote") << "trimLateralQuote"
                                       << "\"\"abc\""
                                       << "abc";
        QTest::newRow("lateral quote: inner stays") << "trimLateralQuote"
                                                    << "\"a\"b\""
                                                    << "a\"b";
        QTest::newRow("new lines: CR LF") << "stripNewLines"
                                          << "a\r\nb"
                                          << "ab";
        // Each line break character is dropped with nothing put in its place, so the words on both
        // sides join up.
        QTest::newRow("new lines: LF CR and lone ones") << "stripNewLines"
                                                        << "a\n\rb\nc\rd"
                                                        << "abcd";
        QTest::newRow("new lines: none") << "stripNewLines"
                                         << "a b"
                                         << "a b";
    }
    void trimming() {
        QFETCH(QString, operation);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // A new operation needs a branch here as well as its rows, as a name without a branch
        // leaves the result null.
        QString result;
        if (operation == u"removeInitialSpaces") {
            result = MVStringUtils::removeInitialSpaces(text);
        } else if (operation == u"trimLateralSpace") {
            result = MVStringUtils::trimLateralSpace(text);
        } else if (operation == u"removeLateralSpace") {
            result = MVStringUtils::removeLateralSpace(text);
        } else if (operation == u"trimLateralQuote") {
            result = MVStringUtils::trimLateralQuote(text);
        } else if (operation == u"stripNewLines") {
            result = MVStringUtils::stripNewLines(text);
        }
        // Comparing the strings alone would accept an empty string where null is expected.
        QCOMPARE(result.isNull(), expected.isNull());
        QCOMPARE(result, expected);
    }

    void spaceTrimmedNotEmpy_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("three spaces") << "   " << false;
        // Only plain spaces are trimmed before the check, so a lone tab counts as content.
        QTest::newRow("lone tab") << "\t" << true;
        QTest::newRow("letter") << " a " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("nil") << QString() << false;
    }
    void spaceTrimmedNotEmpy() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(MVStringUtils::spaceTrimmedNotEmpy(text), expected);
    }

    void charactersKeptAndRemoved_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("kept");     // trimString: acceptingOnlyChars
        QTest::addColumn<QString>("removed");  // stringByRemovingCharacters: inSet
        QTest::newRow("digits") << "a1b2c3"
                                << "0123456789"
                                << "123"
                                << "abc";
        QTest::newRow("empty text") << ""
                                    << "abc"
                                    << ""
                                    << "";
        // An empty set accepts nothing and removes nothing, so the two results are opposites.
        QTest::newRow("nothing accepted") << "abc"
                                          << ""
                                          << ""
                                          << "abc";
        // Characters are filtered in the order of the text, not of the set, and repeats are kept:
        // "cabbage" with "ab" gives "abba".
        QTest::newRow("order kept") << "cabbage"
                                    << "ab"
                                    << "abba"
                                    << "cge";
        // Accepting goes unit by unit (half of the other pair is kept); removing takes a
        // character outside the basic plane as one character of the set.
        QTest::newRow("surrogate pair")
            << QStringLiteral("a\U0001F600b\U0001F601") << QStringLiteral("\U0001F600")
            << QString::fromUtf16(u"\xD83D\xDE00\xD83D") << QStringLiteral("ab\U0001F601");
    }
    // Runs both filters on the same text and set. In the surrogate row, the set holds the units
    // D83D and DE00. Accepting keeps D83D DE00 from the first pair and the lone D83D from the
    // second, whose DE01 is not in the set. Removing takes out the first character whole and
    // leaves the second intact.
    void charactersKeptAndRemoved() {
        QFETCH(QString, text);
        QFETCH(QString, characters);
        QFETCH(QString, kept);
        QFETCH(QString, removed);
        QCOMPARE(MVStringUtils::trimString(text, characters), kept);
        // Even when no character is accepted, the result must be empty and not null.
        QVERIFY(!MVStringUtils::trimString(text, characters).isNull());
        QCOMPARE(MVStringUtils::stringByRemovingCharacters(text, characters), removed);
    }

    void addLeading0_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("totalLen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("7 to 3") << "7" << qint64(3) << "007";
        // The total is a minimum width, so a longer text is returned uncut.
        QTest::newRow("1234 to 3") << "1234" << qint64(3) << "1234";
        QTest::newRow("empty to 2") << "" << qint64(2) << "00";
        QTest::newRow("total 0") << "ab" << qint64(0) << "ab";
        QTest::newRow("negative total") << "ab" << qint64(-5) << "ab";
        // Subtracting the text's length from this total would overflow 64 bits, so the padding
        // must be worked out without doing that.
        QTest::newRow("most negative total") << "ab" << std::numeric_limits<qint64>::min() << "ab";
    }
    void addLeading0() {
        QFETCH(QString, text);
        QFETCH(qint64, totalLen);
        QFETCH(QString, expected);
        QCOMPARE(MVStringUtils::addLeading0(text, totalLen), expected);
    }

    void trimStringToFit_data() {
        QTest::addColumn<QString>("text");
        // Widths depend on the font, so rows name a text to measure instead of a fixed number of
        // pixels.
        QTest::addColumn<QString>("limitOf");  // the limit: the width of this text, rounded up
        QTest::addColumn<int>("limit");        // or this, when limitOf is null
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "Hello"
                              << "Hello" << 0 << "Hello";
        // A width of 0 against a limit of 0 fits, so a text exactly as wide as the limit is not
        // cut.
        QTest::newRow("empty at 0 is as wide as the limit") << "" << QString() << 0 << "";
        QTest::newRow("cut with two dots") << "Hello, world"
                                           << "Hello.." << 0 << "Hello..";
        // Once a text is too wide the dots are added, even if no letter is dropped and the result
        // is wider than the input.
        QTest::newRow("one unit too wide") << "W" << QString() << 1 << "W..";
        // At least one unit is kept, although "W.." is itself far wider than one pixel.
        QTest::newRow("keeps one unit") << "Wide" << QString() << 1 << "W..";
        // An empty text has width 0, which exceeds -1, so it counts as too wide and only the dots
        // come back.
        QTest::newRow("negative limit, empty text") << "" << QString() << -1 << "..";
        QTest::newRow("negative limit") << "abc" << QString() << -5 << "a..";
    }
    void trimStringToFit() {
        QFETCH(QString, text);
        QFETCH(QString, limitOf);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        const QFont f = font(14);
        // Null, not empty, means that the row gives its limit as a number.
        if (!limitOf.isNull()) {
            // The limit is a whole number, so rounding down could make the measured text itself
            // too wide.
            limit = int(std::ceil(QFontMetricsF(f).horizontalAdvance(limitOf)));
        }
        const QVariantMap attributes{
            {QString::fromLatin1(MVStringUtils::fontAttributeName), QVariant::fromValue(f)}};
        QCOMPARE(MVStringUtils::trimStringToFit(text, limit, attributes), expected);
    }

    // The font in the attributes measures the text: what fits at one size is cut at another.
    void theFontMeasures() {
        const QString text = QStringLiteral("Preferences");
        // The limit is the text's width at 10 pixels, so it fits at that size and must be cut at
        // 30.
        const int limit = int(std::ceil(QFontMetricsF(font(10)).horizontalAdvance(text)));
        const QString key = QString::fromLatin1(MVStringUtils::fontAttributeName);
        QCOMPARE(MVStringUtils::trimStringToFit(text, limit, {{key, font(10)}}), text);
        const QString cut = MVStringUtils::trimStringToFit(text, limit, {{key, font(30)}});
        QVERIFY(cut.endsWith(QStringLiteral("..")));
        // Without its two dots, the result must be an unchanged beginning of the text.
        QVERIFY(text.startsWith(cut.chopped(2)));
        QVERIFY(QFontMetricsF(font(30)).horizontalAdvance(cut) <= limit);
        // The cut must also be the longest possible. For a result of n letters plus two dots,
        // cut.size() - 1 is n + 1, so this measures the text with one more letter and finds it too
        // wide.
        QVERIFY(QFontMetricsF(font(30)).horizontalAdvance(text.left(cut.size() - 1) +
                                                          QStringLiteral("..")) > limit);
        // Without a font the application's font measures it.
        QCOMPARE(MVStringUtils::trimStringToFit(text, 100000, {}), text);
        // The rule of keeping one unit holds for the application's font too.
        QCOMPARE(MVStringUtils::trimStringToFit(text, -1, {}), QStringLiteral("P.."));
    }
};

// Measuring fonts needs a GUI application, so this test does not use the guiless main.
LUMENSWAP_TEST_MAIN(TestStringUtils)
#include "tst_stringutils.moc"
