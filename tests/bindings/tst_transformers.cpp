/*
 * Checks value transformers forwards and backwards, mostly from tables: a row gives a member name,
 * a reference, an input and the expected result, make() builds the object, and compareResult()
 * compares both value and type. A row whose reference is nil takes its object from the registry by
 * class name and so exercises the default constructor, while the other rows construct the class
 * directly. The image and archive tests build their object on the stack and feed it bytes. Nil, an
 * invalid QVariant, serves as reference, input and expected result alike.
 */
#include <QApplication>
#include <QtTest>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "bindings/ValueTransformers.h"
#include "support/TestEnvironment.h"

#include <memory>

namespace {

using Transformer = std::shared_ptr<ValueTransformer>;

// A member made with its reference, or by class name (its default constructor) when the
// reference is nil.
Transformer make(const QString& member, const QVariant& reference) {
    // The registry hands out one shared instance per name, as classesAndRegistry() checks, so rows
    // made this way share their object with other rows of the same member.
    if (!reference.isValid()) {
        return ValueTransformer::valueTransformerForName(member);
    }
    // Worked out before the member is known. For a list or a text such as "abc" toInt() gives 0,
    // which does no harm because those branches below go back to the QVariant itself.
    const int r = reference.toInt();
    if (member == u"MV1IfEqualToRef") {
        return std::make_shared<MV1IfEqualToRef>(r);
    }
    if (member == u"MVValueIsEqualToRef") {
        return std::make_shared<MVValueIsEqualToRef>(r);
    }
    if (member == u"MVValueIs1") {
        return std::make_shared<MVValueIs1>(r);
    }
    if (member == u"MVValueIsGreaterOfRef") {
        return std::make_shared<MVValueIsGreaterOfRef>(r);
    }
    if (member == u"MVValueIsSmallerOfRef") {
        return std::make_shared<MVValueIsSmallerOfRef>(r);
    }
    if (member == u"MVValueNotEqualToRef") {
        return std::make_shared<MVValueNotEqualToRef>(r);
    }
    // Takes the QVariant rather than r, since an int would lose the fraction of a factor such as
    // 2.5.
    if (member == u"MVValueMultipliedBy") {
        return std::make_shared<MVValueMultipliedBy>(reference);
    }
    if (member == u"MVReturnInitStr") {
        return std::make_shared<MVReturnInitStr>(reference.toString());
    }
    if (member == u"MVValueIsEqualToStr") {
        return std::make_shared<MVValueIsEqualToStr>(reference.toString());
    }
    if (member == u"MVValueIsInSet") {
        return std::make_shared<MVValueIsInSet>(reference.toList());
    }
    if (member == u"MVValueIsInArray") {
        return std::make_shared<MVValueIsInArray>(reference.toList());
    }
    // A member without a branch above cannot be made with a reference. Null lets runForward() fail
    // the row at its QVERIFY instead of calling through an empty pointer, so a new member with a
    // reference needs a branch here.
    return nullptr;
}

// Same value and same kind: Boolean, integer, floating or string.
void compareResult(const QVariant& result, const QVariant& expected) {
    // Validity is compared first because nil has no type or value worth comparing. A failing
    // QCOMPARE returns from this helper alone, so the caller carries on with its next statement.
    QCOMPARE(result.isValid(), expected.isValid());
    if (expected.isValid()) {
        // QVariant's own comparison converts between numeric types, so QVariant(1) equals both
        // QVariant(true) and QVariant(1.0). Without this check a member that began to return a
        // Boolean for an integer would still pass.
        QCOMPARE(result.metaType(), expected.metaType());
        QCOMPARE(result, expected);
    }
}

// An invalid QVariant. In the reference column it selects construction by class name, in the input
// column it is a missing value, and as expected result it asks for no value at all.
const QVariant nil;
const QVariant Int0(0);
// Kept apart from "yes" on purpose: both stand for a true answer, but compareResult() accepts an
// integer 1 only where Int1 is expected and a Boolean only where "yes" is.
const QVariant Int1(1);
const QVariant yes(true);
const QVariant no(false);

QByteArray png(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// The sides differ in length so that swapped dimensions would show, and one pixel is half
// transparent so that a round trip which drops the alpha channel fails the comparison.
QImage sample() {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixelColor(2, 1, QColor(255, 0, 0, 128));
    return image;
}

}  // namespace

// Qt Test runs the private slots as tests and calls a slot's _data partner first to fill its
// table, then the slot once for each row. addColumns() and runForward() stay outside the slots
// section so that they are helpers and not tests of their own.
class TestTransformers : public QObject {
    Q_OBJECT

    void addColumns() {
        QTest::addColumn<QString>("member");
        // Reference, input and expected are QVariant columns so that one table can mix numbers,
        // texts, lists and nil. Qt Test checks a cell's type against its column, which is why the
        // rows wrap plain numbers in QVariant.
        QTest::addColumn<QVariant>("reference");  // nil: made by class name
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected");
    }

    void runForward() {
        QFETCH(QString, member);
        QFETCH(QVariant, reference);
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        const Transformer t = make(member, reference);
        QVERIFY(t);
        compareResult(t->transformedValue(input), expected);
    }

private Q_SLOTS:
    void classesAndRegistry_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("resultClass");
        QTest::addColumn<bool>("reversible");
        // The declared class is coarser than the result's type: members listed with Double here
        // return integers or Booleans in the tables below, for example MVValueIs1 gives an int and
        // MVIntToBool a bool.
        const int number = QMetaType::Double;
        const int string = QMetaType::QString;
        QTest::newRow("MVImgData") << "MVImgData" << int(QMetaType::QImage) << true;
        QTest::newRow("MVIntToBool") << "MVIntToBool" << number << true;
        QTest::newRow("MVNegateIntToBool") << "MVNegateIntToBool" << number << true;
        QTest::newRow("MVOneIfOneInArray") << "MVOneIfOneInArray" << number << true;
        QTest::newRow("MV1IfNot0") << "MV1IfNot0" << number << false;
        QTest::newRow("MVNumberBoolToNumberNum") << "MVNumberBoolToNumberNum" << number << true;
        QTest::newRow("MV1IfEqualToRef") << "MV1IfEqualToRef" << number << false;
        QTest::newRow("MVValueIsEqualToRef") << "MVValueIsEqualToRef" << number << true;
        QTest::newRow("MVValueIs1") << "MVValueIs1" << number << true;
        QTest::newRow("MVValueIsGreaterOfRef") << "MVValueIsGreaterOfRef" << number << false;
        QTest::newRow("MVValueIsSmallerOfRef") << "MVValueIsSmallerOfRef" << number << false;
        QTest::newRow("MVValueNotEqualToRef") << "MVValueNotEqualToRef" << number << false;
        QTest::newRow("MVReturnInitStr") << "MVReturnInitStr" << string << false;
        QTest::newRow("MVValueMultipliedBy") << "MVValueMultipliedBy" << number << false;
        QTest::newRow("MVHeightForFontSize") << "MVHeightForFontSize" << number << false;
        QTest::newRow("MVValueIsEqualToStr") << "MVValueIsEqualToStr" << number << false;
        QTest::newRow("MVUnarchivieFromDataToText")
            << "MVUnarchivieFromDataToText" << string << false;
        QTest::newRow("MVValueIsInSet") << "MVValueIsInSet" << number << false;
        QTest::newRow("MVValueIsInArray") << "MVValueIsInArray" << number << false;
        QTest::newRow("MVEmptyTrimmedString") << "MVEmptyTrimmedString" << number << false;
        QTest::newRow("MVFilledTrimmedString") << "MVFilledTrimmedString" << number << false;
        QTest::newRow("MVDateTagElaborated") << "MVDateTagElaborated" << string << false;
    }
    void classesAndRegistry() {
        QFETCH(QString, member);
        QFETCH(int, resultClass);
        QFETCH(bool, reversible);
        const Transformer t = ValueTransformer::valueTransformerForName(member);
        QVERIFY(t);
        QCOMPARE(ValueTransformer::valueTransformerForName(member), t);  // entered once
        QCOMPARE(t->transformedValueClass(), resultClass);
        QCOMPARE(t->allowsReverseTransformation(), reversible);
        // The exact class name only.
        QVERIFY(!ValueTransformer::valueTransformerForName(member.toLower()));
    }

    void integerReferences_data() {
        addColumns();
        const QVariant five(5);
        QTest::newRow("equal: 5 to 5") << "MVValueIsEqualToRef" << five << QVariant(5) << Int1;
        // The input is read as a signed 16-bit number before the comparison: 65541 - 65536 = 5,
        // which equals the reference.
        QTest::newRow("equal: 65541 narrows to 5")
            << "MVValueIsEqualToRef" << five << QVariant(65541) << Int1;
        QTest::newRow("equal: 6") << "MVValueIsEqualToRef" << five << QVariant(6) << Int0;
        QTest::newRow("equal: nil") << "MVValueIsEqualToRef" << five << nil << nil;
        // The input 40000 becomes 40000 - 65536 = -25536 while the reference stays an int, so a
        // value does not equal itself here. The next row starts from -25536 and shows that the
        // reference is not narrowed to meet it.
        QTest::newRow("equal: 40000 narrows, the reference does not")
            << "MVValueIsEqualToRef" << QVariant(40000) << QVariant(40000) << Int0;
        QTest::newRow("equal: -25536 to 40000")
            << "MVValueIsEqualToRef" << QVariant(40000) << QVariant(-25536) << Int0;
        // 5.9 is cut to 5. Rounding would give 6 and turn the expected 1 into 0.
        QTest::newRow("equal: real truncated")
            << "MVValueIsEqualToRef" << five << QVariant(5.9) << Int1;
        QTest::newRow("equal by name compares with 0")
            << "MVValueIsEqualToRef" << nil << QVariant(false) << Int1;
        QTest::newRow("is 1 by name: 1") << "MVValueIs1" << nil << QVariant(1) << Int1;
        QTest::newRow("is 1 by name: 2") << "MVValueIs1" << nil << QVariant(2) << Int0;
        QTest::newRow("is 1 by name: true") << "MVValueIs1" << nil << yes << Int1;
        // The 1 in the class name is just the default reference: made with 3, the class answers 1
        // for an input of 3.
        QTest::newRow("is 1 made with 3") << "MVValueIs1" << QVariant(3) << QVariant(3) << Int1;
        QTest::newRow("1 if equal: 65541") << "MV1IfEqualToRef" << five << QVariant(65541) << Int1;
        QTest::newRow("1 if equal: nil") << "MV1IfEqualToRef" << five << nil << nil;
        // No 16-bit value can reach 70000, so the answer is 0 even for the same number, which is
        // read as 70000 - 65536 = 4464.
        QTest::newRow("1 if equal: wide reference never")
            << "MV1IfEqualToRef" << QVariant(70000) << QVariant(70000) << Int0;
        QTest::newRow("greater by name: 3")
            << "MVValueIsGreaterOfRef" << nil << QVariant(3) << Int1;
        QTest::newRow("greater by name: 0")
            << "MVValueIsGreaterOfRef" << nil << QVariant(0) << Int0;
        QTest::newRow("greater by name: -2")
            << "MVValueIsGreaterOfRef" << nil << QVariant(-2) << Int0;
        // Read as -25536, so a number that is plainly positive counts as below the default
        // reference 0.
        QTest::newRow("greater: 40000 narrows below 0")
            << "MVValueIsGreaterOfRef" << nil << QVariant(40000) << Int0;
        // Guards the width of the reference. 32767 is not above 32768, hence 0, but a reference
        // narrowed to 16 bits would become -32768 and the answer would turn into 1.
        QTest::newRow("greater: reference above 32767")
            << "MVValueIsGreaterOfRef" << QVariant(32768) << QVariant(32767) << Int0;
        // The same guard at the lower end: -32768 is above -32769, hence 1, whereas a narrowed
        // reference would be 32767 and give 0.
        QTest::newRow("greater: reference below -32768")
            << "MVValueIsGreaterOfRef" << QVariant(-32769) << QVariant(-32768) << Int1;
        QTest::newRow("greater: nil") << "MVValueIsGreaterOfRef" << nil << nil << nil;
        QTest::newRow("smaller by name: -2")
            << "MVValueIsSmallerOfRef" << nil << QVariant(-2) << Int1;
        QTest::newRow("smaller by name: 0")
            << "MVValueIsSmallerOfRef" << nil << QVariant(0) << Int0;
        // The mirror image of the two wide "greater" rows: 32767 is below 32768 and gives 1, and
        // in the next row but one call -32768 is not below -32769 and gives 0. Narrowing the
        // reference would flip both.
        QTest::newRow("smaller: reference above 32767")
            << "MVValueIsSmallerOfRef" << QVariant(32768) << QVariant(32767) << Int1;
        QTest::newRow("smaller: reference below -32768")
            << "MVValueIsSmallerOfRef" << QVariant(-32769) << QVariant(-32768) << Int0;
        QTest::newRow("smaller: nil") << "MVValueIsSmallerOfRef" << nil << nil << nil;
        // The input is read as -40000 + 65536 = 25536, which differs from the unnarrowed
        // reference, so the answer is 1 although both cells hold the same number.
        QTest::newRow("not equal: wide reference always")
            << "MVValueNotEqualToRef" << QVariant(-40000) << QVariant(-40000) << Int1;
    }
    void integerReferences() { runForward(); }

    // Nil is not treated alike by these members, so each has its own nil row: MVIntToBool answers
    // false, MVNegateIntToBool true, MV1IfNot0 the integer 0, and MVHeightForFontSize passes nil
    // on.
    void referenceFreeNumbers_data() {
        addColumns();
        QTest::newRow("int to bool: 3") << "MVIntToBool" << nil << QVariant(3) << yes;
        QTest::newRow("int to bool: 0") << "MVIntToBool" << nil << QVariant(0) << no;
        QTest::newRow("int to bool: \"12\"") << "MVIntToBool" << nil << QVariant("12") << yes;
        QTest::newRow("int to bool: nil") << "MVIntToBool" << nil << nil << no;
        QTest::newRow("negate: 3") << "MVNegateIntToBool" << nil << QVariant(3) << no;
        QTest::newRow("negate: 0") << "MVNegateIntToBool" << nil << QVariant(0) << yes;
        QTest::newRow("negate: nil") << "MVNegateIntToBool" << nil << nil << yes;
        // Despite the name, one element is not enough: a count of 0 or 1 gives 0 and a count of 2
        // gives 1. String lists and dictionaries are counted as well as plain lists.
        QTest::newRow("one in array: empty")
            << "MVOneIfOneInArray" << nil << QVariant(QVariantList{}) << Int0;
        QTest::newRow("one in array: one")
            << "MVOneIfOneInArray" << nil << QVariant(QVariantList{1}) << Int0;
        QTest::newRow("one in array: two")
            << "MVOneIfOneInArray" << nil << QVariant(QVariantList{1, 2}) << Int1;
        QTest::newRow("one in array: string list of two")
            << "MVOneIfOneInArray" << nil << QVariant(QStringList{"a", "b"}) << Int1;
        QTest::newRow("one in array: dictionary of two")
            << "MVOneIfOneInArray" << nil << QVariant(QVariantMap{{"a", 1}, {"b", 2}}) << Int1;
        QTest::newRow("one in array: nil") << "MVOneIfOneInArray" << nil << nil << Int0;
        QTest::newRow("1 if not 0: -4") << "MV1IfNot0" << nil << QVariant(-4) << Int1;
        QTest::newRow("1 if not 0: 0") << "MV1IfNot0" << nil << QVariant(0) << Int0;
        // The low 32 bits of 2^32 are all zero, so the number reads as 0 once it is cut to an int.
        // The reverse table has a row where the same input counts as true.
        QTest::newRow("1 if not 0: 2^32 reads 0")
            << "MV1IfNot0" << nil << QVariant(qlonglong(1) << 32) << Int0;
        QTest::newRow("1 if not 0: nil") << "MV1IfNot0" << nil << nil << Int0;
        QTest::newRow("bool to num: true") << "MVNumberBoolToNumberNum" << nil << yes << Int1;
        QTest::newRow("bool to num: 2") << "MVNumberBoolToNumberNum" << nil << QVariant(2) << Int1;
        QTest::newRow("bool to num: nil") << "MVNumberBoolToNumberNum" << nil << nil << Int0;
        // Heights are written out rather than computed, so the table does not repeat the member's
        // arithmetic. They are not proportional to the size: 10 gives 16 but 20 gives 30, and 0
        // still gives 2.
        const struct {
            const char* name;
            QVariant size;
            int height;
        } heights[] = {{"0", 0, 2},    {"10", 10, 16},       {"12", 12, 18},
                       {"13", 13, 20}, {"15", 15, 23},       {"20", 20, 30},
                       {"-3", -3, -2}, {"\"10\"", "10", 16}, {"11.5", 11.5, 18}};
        for (const auto& h : heights) {
            QTest::addRow("height for %s", h.name)
                << "MVHeightForFontSize" << nil << h.size << QVariant(h.height);
        }
        QTest::newRow("height for nil") << "MVHeightForFontSize" << nil << nil << nil;
        // 1e30 does not fit an int, and converting such a double directly is undefined in C++, so
        // the result has to be clamped to INT_MAX first.
        QTest::newRow("height for a huge size saturates")
            << "MVHeightForFontSize" << nil << QVariant(1e30) << QVariant(INT_MAX);
        // Spaces are trimmed but a tab is content, so a lone tab is not empty. Nil counts as empty
        // and yields a Boolean, not nil.
        const struct {
            const char* name;
            QVariant text;
            bool empty;
        } trims[] = {{"empty", QString(""), true},
                     {"three spaces", "   ", true},
                     {"letter in spaces", " a ", false},
                     {"lone tab", "\t", false},
                     {"nil", QVariant(), true}};
        for (const auto& t : trims) {
            // One text feeds both members, which must give opposite answers, so a change to the
            // trimming rule has to be made in both.
            QTest::addRow("empty trimmed: %s", t.name)
                << "MVEmptyTrimmedString" << nil << t.text << QVariant(t.empty);
            QTest::addRow("filled trimmed: %s", t.name)
                << "MVFilledTrimmedString" << nil << t.text << QVariant(!t.empty);
        }
    }
    void referenceFreeNumbers() { runForward(); }

    void otherReferences_data() {
        addColumns();
        // The input plays no part in the result, not even when it is nil: the text given at
        // construction comes back. Made by name there is no such text, and the result is nil.
        QTest::newRow("init string: number in")
            << "MVReturnInitStr" << QVariant("x") << QVariant(3) << QVariant("x");
        QTest::newRow("init string: nil in")
            << "MVReturnInitStr" << QVariant("x") << nil << QVariant("x");
        QTest::newRow("init string by name") << "MVReturnInitStr" << nil << QVariant("a") << nil;
        // The product is a float, and compareResult() would reject the double 10.0.
        QTest::newRow("multiplied: 4 by 2.5")
            << "MVValueMultipliedBy" << QVariant(2.5) << QVariant(4) << QVariant(10.0f);
        // 0.1 × 0.1 in double precision would round to the float below this one.
        QTest::newRow("multiplied in single precision")
            << "MVValueMultipliedBy" << QVariant(0.1) << QVariant(0.1) << QVariant(0.1f * 0.1f);
        QTest::newRow("multiplied: string in")
            << "MVValueMultipliedBy" << QVariant(2) << QVariant("1.5") << QVariant(3.0f);
        // The default factor acts as 0, so a number gives 0.0f. Only a nil input gives nil.
        QTest::newRow("multiplied by name: 4")
            << "MVValueMultipliedBy" << nil << QVariant(4) << QVariant(0.0f);
        QTest::newRow("multiplied: nil") << "MVValueMultipliedBy" << QVariant(2) << nil << nil;
        QTest::newRow("equal string")
            << "MVValueIsEqualToStr" << QVariant("abc") << QVariant("abc") << yes;
        QTest::newRow("equal string: case differs")
            << "MVValueIsEqualToStr" << QVariant("abc") << QVariant("ABC") << no;
        // Both texts display as the same letter, but one is a single code point and the other a
        // letter plus a combining accent. They are compared without normalisation, so they differ.
        QTest::newRow("equal string: composed and decomposed differ")
            << "MVValueIsEqualToStr" << QVariant(QStringLiteral("\u00e9"))
            << QVariant(QStringLiteral("e\u0301")) << no;
        // Made by name there is no text to match, and even an empty input does not count as equal
        // to it.
        QTest::newRow("equal string by name: empty")
            << "MVValueIsEqualToStr" << nil << QVariant("") << no;
        QTest::newRow("equal string: nil") << "MVValueIsEqualToStr" << QVariant("a") << nil << nil;
        // Holds an integer, a text and a real so that matching across kinds can be tried. Numbers
        // match by value, so true and 1.0 both find the 1, but the text "1" does not.
        const QVariant set(QVariantList{1, QString("two"), 3.5});
        for (const char* member : {"MVValueIsInSet", "MVValueIsInArray"}) {
            QTest::addRow("%s: 1", member) << member << set << QVariant(1) << yes;
            QTest::addRow("%s: true equals 1", member) << member << set << yes << yes;
            QTest::addRow("%s: 1.0 equals 1", member) << member << set << QVariant(1.0) << yes;
            QTest::addRow("%s: two", member) << member << set << QVariant("two") << yes;
            QTest::addRow("%s: \"1\" is no number", member) << member << set << QVariant("1") << no;
            QTest::addRow("%s: 3", member) << member << set << QVariant(3) << no;
            QTest::addRow("%s: nil", member) << member << set << nil << nil;
            // Made by name the collection is empty, so a number finds nothing and gives false
            // rather than nil.
            QTest::addRow("%s by name", member) << member << nil << QVariant(1) << no;
        }
    }
    void otherReferences() { runForward(); }

    // Writing back: the equality members give their reference for true and nil for false, which
    // removes a stored value instead of storing 0. MVIntToBool and MVNegateIntToBool give 0 or 1
    // and treat nil as false.
    void reverse_data() {
        addColumns();
        const QVariant five(5);
        QTest::newRow("equal: true") << "MVValueIsEqualToRef" << five << yes << QVariant(5);
        QTest::newRow("equal: false") << "MVValueIsEqualToRef" << five << no << nil;
        QTest::newRow("equal: nil") << "MVValueIsEqualToRef" << five << nil << nil;
        QTest::newRow("equal: \"yes\"")
            << "MVValueIsEqualToRef" << five << QVariant("yes") << QVariant(5);
        QTest::newRow("is 1: true") << "MVValueIs1" << nil << yes << Int1;
        QTest::newRow("int to bool: true") << "MVIntToBool" << nil << yes << Int1;
        QTest::newRow("int to bool: false") << "MVIntToBool" << nil << no << Int0;
        QTest::newRow("int to bool: nil") << "MVIntToBool" << nil << nil << Int0;
        QTest::newRow("negate: true") << "MVNegateIntToBool" << nil << yes << Int0;
        QTest::newRow("negate: nil") << "MVNegateIntToBool" << nil << nil << Int1;
        // Nothing of the input survives, since a count cannot be turned back into elements. The
        // result is an empty list, which compareResult() tells apart from nil.
        QTest::newRow("one in array: anything")
            << "MVOneIfOneInArray" << nil << QVariant(7) << QVariant(QVariantList{});
        QTest::newRow("one in array: nil")
            << "MVOneIfOneInArray" << nil << nil << QVariant(QVariantList{});
        QTest::newRow("bool to num: 2") << "MVNumberBoolToNumberNum" << nil << QVariant(2) << yes;
        QTest::newRow("bool to num: 0") << "MVNumberBoolToNumberNum" << nil << QVariant(0) << no;
        // Here the number is not cut to 32 bits first, so 2^32 is true.
        QTest::newRow("bool to num: 2^32")
            << "MVNumberBoolToNumberNum" << nil << QVariant(qlonglong(1) << 32) << yes;
        QTest::newRow("bool to num: nil") << "MVNumberBoolToNumberNum" << nil << nil << no;
    }
    void reverse() {
        QFETCH(QString, member);
        QFETCH(QVariant, reference);
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        const Transformer t = make(member, reference);
        // Asked first because the reversed result has meaning only for members that declare
        // themselves reversible.
        QVERIFY(t->allowsReverseTransformation());
        compareResult(t->reverseTransformedValue(input), expected);
    }

    void imageData() {
        MVImgData t;
        // Nil and unreadable data part ways here: nil gives a valid QVariant holding a null image,
        // while bytes that do not decode, including none at all, give an invalid one.
        const QVariant empty = t.transformedValue(nil);
        QCOMPARE(empty.metaType().id(), int(QMetaType::QImage));
        QVERIFY(empty.value<QImage>().isNull());
        QVERIFY(!t.transformedValue(QByteArray("not an image")).isValid());
        QVERIFY(!t.transformedValue(QByteArray()).isValid());

        const QVariant shown = t.transformedValue(png(sample()));
        QCOMPARE(shown.metaType().id(), int(QMetaType::QImage));
        // The decoder may choose another pixel format, and QImage's comparison treats images of
        // different formats as different, so both sides are brought to ARGB32.
        QCOMPARE(shown.value<QImage>().convertToFormat(QImage::Format_ARGB32), sample());

        // Back as TIFF, which reads again as the same picture; a pixmap goes the same way.
        for (const QVariant& image : {QVariant(sample()), QVariant(QPixmap::fromImage(sample()))}) {
            const QByteArray tiff = t.reverseTransformedValue(image).toByteArray();
            QBuffer buffer;
            buffer.setData(tiff);
            QImageReader reader(&buffer);
            // The reader was given no format and detects it from the bytes, so this checks what
            // was really written.
            QCOMPARE(reader.format(), QByteArray("tiff"));
            QCOMPARE(reader.read().convertToFormat(QImage::Format_ARGB32), sample());
            QCOMPARE(
                t.transformedValue(tiff).value<QImage>().convertToFormat(QImage::Format_ARGB32),
                sample());
        }
        // With no picture to encode the result is nil, not an empty byte array.
        QVERIFY(!t.reverseTransformedValue(nil).isValid());
        QVERIFY(!t.reverseTransformedValue(QImage()).isValid());
    }

    void archivedText() {
        MVUnarchivieFromDataToText t;
        QFile file(QStringLiteral(LUMENSWAP_FIXTURES "/typedstream/short.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        compareResult(t.transformedValue(file.readAll()), QVariant(QStringLiteral("Hello")));
        compareResult(t.transformedValue(nil), nil);
        // Just the opening of an archive with no object after it. Cut-off data must end in nil,
        // like the empty array below.
        compareResult(t.transformedValue(QByteArray("\x04\x0bstreamtyped")), nil);
        compareResult(t.transformedValue(QByteArray()), nil);
    }
};

// imageData() creates a QPixmap, which needs a GUI application object, so the guiless variant of
// this macro would not do.
LUMENSWAP_TEST_MAIN(TestTransformers)
#include "tst_transformers.moc"
