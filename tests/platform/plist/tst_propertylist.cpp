#include "platform/plist/PropertyList.h"
#include "platform/plist/PropertyListLimits.h"
#include "support/TestEnvironment.h"

#include <plist/plist.h>

#include <QDateTime>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {

// libplist serves as the independent writer (and reader) of fixtures.
using PlistPtr = std::unique_ptr<void, decltype(&plist_free)>;

PlistPtr own(plist_t node) {
    return PlistPtr(node, &plist_free);
}

plist_t plArray(std::initializer_list<plist_t> items) {
    plist_t array = plist_new_array();
    for (plist_t item : items)
        plist_array_append_item(array, item);
    return array;
}

plist_t plDict(std::initializer_list<std::pair<const char*, plist_t>> items) {
    plist_t dict = plist_new_dict();
    for (const auto& [key, value] : items)
        plist_dict_set_item(dict, key, value);
    return dict;
}

plist_t plInt(qint64 value) {
    return plist_new_uint(quint64(value));
}

plist_t plData(const QByteArray& bytes) {
    return plist_new_data(bytes.constData(), quint64(bytes.size()));
}

QByteArray libplistXml(plist_t node) {
    char* text = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &text, &length);
    QByteArray out(text, length);
    plist_to_xml_free(text);
    return out;
}

QByteArray libplistBinary(plist_t node) {
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(node, &bytes, &length);
    QByteArray out(bytes, length);
    plist_to_bin_free(bytes);
    return out;
}

QDateTime utc(qint64 secsSince1970, int msecs = 0) {
    return QDateTime::fromMSecsSinceEpoch(secsSince1970 * 1000 + msecs, Qt::UTC);
}

// QVariant's operator== converts between number types; here the kind must match too.
bool sameTree(const QVariant& a, const QVariant& b, QString* where) {
    if (a.typeId() != b.typeId()) {
        *where = QStringLiteral("type %1 vs %2").arg(a.typeName(), b.typeName());
        return false;
    }
    switch (a.typeId()) {
        case QMetaType::QVariantList: {
            const QVariantList x = a.toList(), y = b.toList();
            if (x.size() != y.size()) {
                *where = QStringLiteral("array size %1 vs %2").arg(x.size()).arg(y.size());
                return false;
            }
            for (qsizetype i = 0; i < x.size(); ++i) {
                if (!sameTree(x[i], y[i], where)) {
                    where->prepend(QStringLiteral("[%1] ").arg(i));
                    return false;
                }
            }
            return true;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap x = a.toMap(), y = b.toMap();
            if (x.keys() != y.keys()) {
                *where = QStringLiteral("keys differ");
                return false;
            }
            for (auto it = x.cbegin(); it != x.cend(); ++it) {
                if (!sameTree(it.value(), y.value(it.key()), where)) {
                    where->prepend(QStringLiteral("{%1} ").arg(it.key()));
                    return false;
                }
            }
            return true;
        }
        case QMetaType::QString:
        case QMetaType::QByteArray:
            // A null string or data is nil; what a list holds never is.
            if (a.typeId() == QMetaType::QString
                    ? a.toString().isNull() || b.toString().isNull()
                    : a.toByteArray().isNull() || b.toByteArray().isNull()) {
                *where = QStringLiteral("null string or data");
                return false;
            }
            break;
        case QMetaType::Double:
            if (std::isnan(a.toDouble()) && std::isnan(b.toDouble()))
                return true;
            break;
        case QMetaType::QDateTime:
            if (a.toDateTime().timeSpec() != Qt::UTC || b.toDateTime().timeSpec() != Qt::UTC) {
                *where = QStringLiteral("date not UTC");
                return false;
            }
            break;
        default:
            break;
    }
    if (a != b) {
        *where = QStringLiteral("%1 vs %2").arg(a.toString(), b.toString());
        return false;
    }
    return true;
}

#define COMPARE_TREE(actual, expected)                                     \
    do {                                                                   \
        QString where_;                                                    \
        QVERIFY2(sameTree(actual, expected, &where_), qPrintable(where_)); \
    } while (false)

QByteArray plistXml(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body +
           "</plist>\n";
}

// Values libplist writes, with what our reader must make of them.
struct Fixture {
    const char* name;
    std::function<plist_t()> build;
    QVariant expected;
};

const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");

std::vector<Fixture> libplistFixtures() {
    const QByteArray bytes("\x00\x01\xfe\xff", 4);
    QVariantList many;
    for (int i = 0; i < 300; ++i)
        many.append(QVariant(qlonglong(i * 1000)));
    return {
        {"integers",
         [] {
             return plArray({plInt(0), plInt(1), plInt(-1), plInt(255), plInt(256), plInt(65536),
                             plInt(-42), plInt(qint64(1) << 40), plInt(LLONG_MAX),
                             plInt(LLONG_MIN)});
         },
         QVariantList{qlonglong(0), qlonglong(1), qlonglong(-1), qlonglong(255), qlonglong(256),
                      qlonglong(65536), qlonglong(-42), qlonglong(1) << 40, qlonglong(LLONG_MAX),
                      qlonglong(LLONG_MIN)}},
        {"reals",
         [] {
             return plArray({plist_new_real(0.5), plist_new_real(-1e300), plist_new_real(0.1),
                             plist_new_real(0.0), plist_new_real(HUGE_VAL)});
         },
         QVariantList{0.5, -1e300, 0.1, 0.0, std::numeric_limits<double>::infinity()}},
        {"booleans",
         [] {
             return plArray({plist_new_bool(1), plist_new_bool(0)});
         },
         QVariantList{true, false}},
        {"dates",
         [] {
             return plArray({plist_new_date(0, 0), plist_new_date(600000000, 0),
                             plist_new_date(-978307200, 0)});
         },
         QVariantList{utc(978307200), utc(978307200 + 600000000), utc(0)}},
        {"data",
         [bytes] {
             return plArray({plData(bytes), plData(QByteArray())});
         },
         QVariantList{bytes, QByteArray("")}},
        {"strings",
         [] {
             return plArray({plist_new_string("plain"), plist_new_string(""),
                             plist_new_string("<&>\"'"), plist_new_string("h\xc3\xa9llo"),
                             plist_new_string("\xf0\x9f\x98\x80 smile"),
                             plist_new_string("tab\tline\nend")});
         },
         QVariantList{QStringLiteral("plain"), QString(QLatin1String("")), QStringLiteral("<&>\"'"),
                      QString::fromUtf8("h\xc3\xa9llo"), emoji + QStringLiteral(" smile"),
                      QStringLiteral("tab\tline\nend")}},
        {"nested containers",
         [] {
             return plDict({{"list", plArray({plDict({{"inner", plArray({plInt(7)})}}), plArray({}),
                                              plDict({})})},
                            {QString(emoji).toUtf8().constData(), plist_new_bool(1)}});
         },
         QVariantMap{
             {QStringLiteral("list"),
              QVariantList{QVariantMap{{QStringLiteral("inner"), QVariantList{qlonglong(7)}}},
                           QVariantList{}, QVariantMap{}}},
             {emoji, true}}},
        {"more than 255 objects",
         [] {
             plist_t array = plist_new_array();
             for (int i = 0; i < 300; ++i)
                 plist_array_append_item(array, plInt(i * 1000));
             return array;
         },
         many},
    };
}

// Builds binary lists byte by byte, for the shapes no well-behaved writer produces.
class Bplist {
public:
    explicit Bplist(int refSize = 1, int offsetSize = 2)
        : m_refSize(refSize), m_offsetSize(offsetSize) {}

    // Appends an object's bytes; returns its index.
    quint64 add(const QByteArray& raw) {
        m_offsets.append(quint64(m_body.size()));
        m_body += raw;
        return quint64(m_offsets.size() - 1);
    }
    void addJunk(const QByteArray& raw) { m_body += raw; }
    void setOffset(quint64 index, quint64 offset) { m_offsets[qsizetype(index)] = offset; }

    QByteArray ref(quint64 index) const { return bigEndian(index, m_refSize); }
    QByteArray refs(std::initializer_list<quint64> indexes) const {
        QByteArray out;
        for (quint64 index : indexes)
            out += ref(index);
        return out;
    }

    // The last object added is the root unless told otherwise.
    QByteArray finish() const { return finish(quint64(m_offsets.size() - 1)); }
    QByteArray finish(quint64 root) const {
        QByteArray out = m_body;
        const quint64 table = quint64(out.size());
        for (quint64 offset : m_offsets)
            out += bigEndian(offset, m_offsetSize);
        out += QByteArray(6, '\0');
        out += char(m_offsetSize);
        out += char(m_refSize);
        out += bigEndian(quint64(m_offsets.size()), 8) + bigEndian(root, 8) + bigEndian(table, 8);
        return out;
    }

    static QByteArray bigEndian(quint64 value, int size) {
        QByteArray out(size, '\0');
        for (int i = size - 1; i >= 0; --i, value >>= 8)
            out[i] = char(value & 0xff);
        return out;
    }

private:
    int m_refSize;
    int m_offsetSize;
    QByteArray m_body = "bplist00";
    QList<quint64> m_offsets;
};

// Marker byte with a count: in the low nibble when it fits, else as a following integer.
QByteArray counted(uchar high, quint64 count) {
    if (count < 15)
        return QByteArray(1, char(high << 4 | count));
    return QByteArray(1, char(high << 4 | 0xf)) + "\x13" + Bplist::bigEndian(count, 8);
}

QByteArray ascii(const QByteArray& text) {
    return counted(0x5, quint64(text.size())) + text;
}

QByteArray utf16(std::initializer_list<ushort> units) {
    QByteArray out = counted(0x6, units.size());
    for (ushort unit : units)
        out += Bplist::bigEndian(unit, 2);
    return out;
}

QByteArray realObject(double value) {
    quint64 bits;
    std::memcpy(&bits, &value, 8);
    return "\x23" + Bplist::bigEndian(bits, 8);
}

// Overwrites one field of a finished list's trailer.
QByteArray patched(QByteArray list, int trailerPos, quint64 value, int size) {
    list.replace(list.size() - 32 + trailerPos, size, Bplist::bigEndian(value, size));
    return list;
}

// A small valid list holding one of everything, as a base for damage.
QByteArray sampleBinary() {
    PlistPtr node = own(plDict({{"name", plist_new_string("h\xc3\xa9llo")},
                                {"count", plInt(-70000)},
                                {"ratio", plist_new_real(0.25)},
                                {"when", plist_new_date(12345, 0)},
                                {"blob", plData("\x01\x02\x03")},
                                {"list", plArray({plist_new_bool(1), plInt(3)})}}));
    return libplistBinary(node.get());
}

// n arrays, each holding the one before (the first is empty).
QByteArray nestedArraysXml(int n) {
    return plistXml(QByteArray("<array>").repeated(n) + QByteArray("</array>").repeated(n));
}

QByteArray nestedArraysBinary(int n) {
    Bplist list(3, 3);
    list.add("\xa0");
    for (int i = 1; i < n; ++i)
        list.add("\xa1" + list.ref(quint64(i - 1)));
    return list.finish();
}

}  // namespace

class TestPropertyList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsWhatLibplistWrites_data();
    void readsWhatLibplistWrites();
    void writtenXmlReadsBack_data();
    void writtenXmlReadsBack();
    void writerRefusesWhatHasNoForm_data();
    void writerRefusesWhatHasNoForm();
    void writerLayout();
    void xmlElements_data();
    void xmlElements();
    void binaryObjects_data();
    void binaryObjects();
    void hostileBinary_data();
    void hostileBinary();
    void limits_data();
    void limits();
    void damagedBinaryNeverCrashes();
    void sharedObjectsStayShared();
};

void TestPropertyList::readsWhatLibplistWrites_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("binary");
    const auto fixtures = libplistFixtures();
    for (size_t i = 0; i < fixtures.size(); ++i) {
        QTest::addRow("xml %s", fixtures[i].name) << int(i) << false;
        QTest::addRow("binary %s", fixtures[i].name) << int(i) << true;
    }
}

void TestPropertyList::readsWhatLibplistWrites() {
    QFETCH(int, index);
    QFETCH(bool, binary);
    const Fixture fixture = libplistFixtures()[size_t(index)];
    PlistPtr node = own(fixture.build());
    const QByteArray bytes = binary ? libplistBinary(node.get()) : libplistXml(node.get());
    COMPARE_TREE(PropertyList::read(bytes), fixture.expected);
}

void TestPropertyList::writtenXmlReadsBack_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");  // what a reader gives back

    const QDateTime withMsecs = utc(1700000000, 789);
    QTest::newRow("integer kinds")
        << QVariant(QVariantList{int(-3), uint(4000000000u), qlonglong(LLONG_MIN), qulonglong(5)})
        << QVariant(QVariantList{qlonglong(-3), qlonglong(4000000000u), qlonglong(LLONG_MIN),
                                 qlonglong(5)});
    QTest::newRow("unsigned above LLONG_MAX")
        << QVariant(qulonglong(ULLONG_MAX)) << QVariant(qulonglong(ULLONG_MAX));
    QTest::newRow("reals") << QVariant(QVariantList{0.1, -2.5e-300, 1e300, float(0.1f), 3.0})
                           << QVariant(QVariantList{0.1, -2.5e-300, 1e300, double(0.1f), 3.0});
    QTest::newRow("extreme reals")
        << QVariant(QVariantList{std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::max(), -0.0})
        << QVariant(QVariantList{std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::max(), -0.0});
    QTest::newRow("infinities and NaN") << QVariant(QVariantList{qInf(), -qInf(), qQNaN()})
                                        << QVariant(QVariantList{qInf(), -qInf(), qQNaN()});
    QTest::newRow("date drops milliseconds, leaves UTC")
        << QVariant(withMsecs.toOffsetFromUtc(3600)) << QVariant(utc(1700000000));
    QTest::newRow("strings")
        << QVariant(QVariantList{QStringLiteral("a\r\nb\rc"), QStringLiteral("<&>]]>\"'"),
                                 QString(QLatin1String("")), emoji, QStringLiteral(" pad ")})
        << QVariant(QVariantList{QStringLiteral("a\r\nb\rc"), QStringLiteral("<&>]]>\"'"),
                                 QString(QLatin1String("")), emoji, QStringLiteral(" pad ")});
    QTest::newRow("data") << QVariant(QVariantList{QByteArray("\x00\xff", 2), QByteArray()})
                          << QVariant(QVariantList{QByteArray("\x00\xff", 2), QByteArray("")});
    QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("x")})
                                 << QVariant(QVariantList{QStringLiteral("x")});
    QTest::newRow("hash keys sorted")
        << QVariant(QVariantHash{{QStringLiteral("b"), true}, {QStringLiteral("a"), false}})
        << QVariant(QVariantMap{{QStringLiteral("a"), false}, {QStringLiteral("b"), true}});
    QTest::newRow("nested") << QVariant(QVariantMap{{QStringLiteral("k"),
                                                     QVariantList{QVariantMap{}, QVariantList{}}}})
                            << QVariant(QVariantMap{{QStringLiteral("k"),
                                                     QVariantList{QVariantMap{}, QVariantList{}}}});
}

void TestPropertyList::writtenXmlReadsBack() {
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    const QByteArray xml = PropertyList::writeXml(value);
    QVERIFY(!xml.isNull());
    COMPARE_TREE(PropertyList::read(xml), expected);

    // libplist reads it the same way (checked through its binary writer, as its XML writer
    // loses carriage returns and prints large unsigned integers as negative).
    plist_t node = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &node);
    PlistPtr parsed = own(node);
    QVERIFY(parsed);
    if (value.typeId() != QMetaType::ULongLong)
        COMPARE_TREE(PropertyList::read(libplistBinary(parsed.get())), expected);
}

void TestPropertyList::writerRefusesWhatHasNoForm_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("invalid") << QVariant();
    QTest::newRow("invalid inside array") << QVariant(QVariantList{1, QVariant()});
    QTest::newRow("invalid inside dict")
        << QVariant(QVariantMap{{QStringLiteral("k"), QVariant()}});
    QTest::newRow("unsupported type") << QVariant(QVariantList{QVariant(QDate(2020, 1, 1))});
    QTest::newRow("invalid date") << QVariant(QDateTime());
    QTest::newRow("year beyond 9999") << QVariant(utc(253402300800));
    QTest::newRow("NUL in string") << QVariant(QString(QChar(0)));
    QTest::newRow("control character") << QVariant(QStringLiteral("a\x01"));
    QTest::newRow("lone surrogate") << QVariant(QString(QChar(0xd800)));
    QTest::newRow("NUL in key") << QVariant(QVariantMap{{QString(QChar(0)), 1}});
    QVariant deep = QVariantList{};
    for (int i = 0; i < PropertyListLimits::MaxDepth; ++i)
        deep = QVariantList{deep};
    QTest::newRow("deeper than the limit") << deep;
}

void TestPropertyList::writerRefusesWhatHasNoForm() {
    QFETCH(QVariant, value);
    QVERIFY(PropertyList::writeXml(value).isNull());
}

void TestPropertyList::writerLayout() {
    const QByteArray xml = PropertyList::writeXml(QVariantMap{
        {QStringLiteral("b"), QVariantList{qlonglong(1)}},
        {QStringLiteral("a"), QDateTime(QDate(2024, 2, 29), QTime(23, 5, 9), Qt::UTC)}});
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "\t<dict>\n"
        "\t\t<key>a</key>\n"
        "\t\t<date>2024-02-29T23:05:09Z</date>\n"
        "\t\t<key>b</key>\n"
        "\t\t<array>\n"
        "\t\t\t<integer>1</integer>\n"
        "\t\t</array>\n"
        "\t</dict>\n"
        "</plist>\n";
    QCOMPARE(xml, expected);
}

void TestPropertyList::xmlElements_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QVariant>("expected");  // invalid: the whole list is nil
    const QVariant nil;
    const auto row = [](const char* name, const QByteArray& body, const QVariant& expected) {
        QTest::newRow(name) << plistXml(body) << expected;
    };

    row("integer with sign", "<integer>+5</integer>", qlonglong(5));
    row("integer around white space", "<integer> \n-7\t</integer>", qlonglong(-7));
    row("integer leading zeros are decimal", "<integer>010</integer>", qlonglong(10));
    row("integer minus zero", "<integer>-0</integer>", qlonglong(0));
    row("integer LLONG_MIN", "<integer>-9223372036854775808</integer>", qlonglong(LLONG_MIN));
    row("integer above LLONG_MAX", "<integer>18446744073709551615</integer>",
        qulonglong(ULLONG_MAX));
    row("integer overflow", "<integer>99999999999999999999</integer>", nil);
    row("integer below LLONG_MIN", "<integer>-9223372036854775809</integer>", nil);
    row("integer hexadecimal", "<integer>0x10</integer>", nil);
    row("integer trailing garbage", "<integer>12abc</integer>", nil);
    row("integer inner space", "<integer>1 2</integer>", nil);
    row("integer empty", "<integer/>", nil);
    row("integer sign only", "<integer>-</integer>", nil);
    row("integer exponent", "<integer>1e3</integer>", nil);

    row("real plain", "<real>-1.5</real>", -1.5);
    row("real forms", "<array><real>.5</real><real>5.</real><real>2E-3</real></array>",
        QVariantList{0.5, 5.0, 0.002});
    row("real infinities", "<array><real>+infinity</real><real>-inf</real></array>",
        QVariantList{qInf(), -qInf()});
    row("real nan", "<real>NaN</real>", qQNaN());
    row("real out of range", "<real>1e400</real>", nil);
    row("real trailing garbage", "<real>1.5x</real>", nil);
    row("real hexadecimal", "<real>0x1p3</real>", nil);
    row("real comma", "<real>1,5</real>", nil);
    row("real bare exponent", "<real>1e</real>", nil);
    row("real empty", "<real></real>", nil);

    row("date", "<date>2020-02-29T12:34:56Z</date>",
        QDateTime(QDate(2020, 2, 29), QTime(12, 34, 56), Qt::UTC));
    row("date without zone", "<date>2020-02-29T12:34:56</date>", nil);
    row("date with fraction", "<date>2020-02-29T12:34:56.5Z</date>", nil);
    row("date not in calendar", "<date>2021-02-29T12:34:56Z</date>", nil);
    row("date hour 24", "<date>2021-01-01T24:00:00Z</date>", nil);

    row("data with white space", "<data>\n\tAAH+\n/w==\n</data>",
        QByteArray("\x00\x01\xfe\xff", 4));
    row("data without padding", "<data>QUI</data>", QByteArray("AB"));
    row("data empty", "<data></data>", QByteArray(""));
    row("data outside alphabet", "<data>QU!D</data>", nil);
    row("data one stray character", "<data>QUJDR</data>", nil);
    row("data padding inside", "<data>QU=JD</data>", nil);

    row("true and false", "<array><true/><false></false></array>", QVariantList{true, false});
    row("true with content", "<true>yes</true>", nil);
    row("string keeps white space", "<string> a </string>", QStringLiteral(" a "));
    row("string with CDATA", "<string><![CDATA[<x>]]></string>", QStringLiteral("<x>"));
    row("string with NUL reference", "<string>a&#0;b</string>", nil);
    row("string with surrogate reference", "<string>&#xD800;</string>", nil);
    row("string with child element", "<string>a<b/></string>", nil);

    row("dict in order", "<dict><key>b</key><integer>2</integer><key>a</key><true/></dict>",
        QVariantMap{{QStringLiteral("b"), qlonglong(2)}, {QStringLiteral("a"), true}});
    row("dict duplicate key", "<dict><key>a</key><true/><key>a</key><false/></dict>", nil);
    row("dict key without value", "<dict><key>a</key></dict>", nil);
    row("dict value without key", "<dict><true/></dict>", nil);
    row("dict two keys in a row", "<dict><key>a</key><key>b</key><true/></dict>", nil);
    row("key outside dict", "<array><key>a</key></array>", nil);
    row("unknown element", "<array><set/></array>", nil);
    row("text between values", "<array>x<true/></array>", nil);
    row("two roots", "<true/><false/>", nil);
    row("no root value", "", nil);
    row("comments anywhere", "<!-- a --><array><!-- b --><integer>1<!-- c --></integer></array>",
        QVariantList{qlonglong(1)});

    QTest::newRow("no DOCTYPE, no declaration")
        << QByteArray("<plist><true/></plist>") << QVariant(true);
    QTest::newRow("root without plist element") << QByteArray("<array/>") << nil;
    QTest::newRow("trailing garbage after plist") << plistXml("<true/>") + "junk" << nil;
    QTest::newRow("second element after plist") << plistXml("<true/>") + "<plist/>" << nil;
    QTest::newRow("internal entity")
        << QByteArray("<!DOCTYPE plist [<!ENTITY e \"x\">]><plist><string>&e;</string></plist>")
        << nil;
    QTest::newRow("undeclared entity") << QByteArray("<plist><string>&e;</string></plist>") << nil;
    QTest::newRow("entity from an external DTD")
        << QByteArray(
               "<!DOCTYPE plist SYSTEM \"file:///etc/passwd\"><plist><string>&e;</string>"
               "</plist>")
        << nil;
    QTest::newRow("processing instruction") << plistXml("<?x y?><true/>") << nil;
    QTest::newRow("invalid UTF-8") << plistXml("<string>\xff</string>") << nil;
    QTest::newRow("unclosed") << QByteArray("<plist><array><true/>") << nil;
}

void TestPropertyList::xmlElements() {
    QFETCH(QByteArray, xml);
    QFETCH(QVariant, expected);
    const QVariant actual = PropertyList::read(xml);
    if (!expected.isValid())
        QVERIFY2(!actual.isValid(), qPrintable(actual.toString()));
    else
        COMPARE_TREE(actual, expected);
}

void TestPropertyList::binaryObjects_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QVariant>("expected");

    const auto single = [](const char* name, const QByteArray& object, const QVariant& expected) {
        Bplist list;
        list.add(object);
        QTest::newRow(name) << list.finish() << expected;
    };
    single("1-byte integer is unsigned", "\x10\xff", qlonglong(255));
    single("4-byte integer is unsigned", QByteArray("\x12\xff\xff\xff\xff"),
           qlonglong(0xffffffffLL));
    single("8-byte integer is signed", "\x13" + QByteArray(8, '\xff'), qlonglong(-1));
    single("16-byte integer, small", "\x14" + Bplist::bigEndian(0, 8) + Bplist::bigEndian(7, 8),
           qlonglong(7));
    single("16-byte integer above LLONG_MAX",
           "\x14" + Bplist::bigEndian(0, 8) + QByteArray(8, '\xff'), qulonglong(ULLONG_MAX));
    single("4-byte real", QByteArray("\x22\x3f\xc0\x00\x00", 5), 1.5);
    single("date keeps milliseconds", "\x33" + realObject(0.25).mid(1),
           QVariant(utc(978307200, 250)));
    single("date before the reference", "\x33" + realObject(-86400.5).mid(1),
           QVariant(utc(978307200 - 86401, 500)));
    single("empty ASCII string", "\x50", QString(QLatin1String("")));
    single("empty data", "\x40", QByteArray(""));
    single("surrogate pair", utf16({0xd83d, 0xde00}), emoji);
    single("long count form", ascii(QByteArray(20, 'x')), QString(20, u'x'));

    {
        Bplist list;
        const quint64 text = list.add(ascii("s"));
        list.addJunk("\xde\xad");  // unreferenced bytes between objects are allowed
        list.add("\xa3" + list.refs({text, text, text}));
        const QString s = QStringLiteral("s");
        QTest::newRow("shared string, junk between objects")
            << list.finish() << QVariant(QVariantList{s, s, s});
    }
    {
        Bplist list(2, 1);
        const quint64 key = list.add(ascii("k"));
        const quint64 value = list.add("\x09");
        list.add("\xd1" + list.refs({key, value}));
        QTest::newRow("dict with 2-byte references")
            << list.finish() << QVariant(QVariantMap{{QStringLiteral("k"), true}});
    }
}

void TestPropertyList::binaryObjects() {
    QFETCH(QByteArray, list);
    QFETCH(QVariant, expected);
    COMPARE_TREE(PropertyList::read(list), expected);
}

void TestPropertyList::hostileBinary_data() {
    QTest::addColumn<QByteArray>("list");

    Bplist one;
    one.add("\x09");
    const QByteArray valid = one.finish();
    QVERIFY(PropertyList::read(valid).isValid());
    QTest::newRow("offset size 0") << patched(valid, 6, 0, 1);
    QTest::newRow("offset size 9") << patched(valid, 6, 9, 1);
    QTest::newRow("reference size 0") << patched(valid, 7, 0, 1);
    QTest::newRow("no objects") << patched(valid, 8, 0, 8);
    QTest::newRow("more objects than the table holds") << patched(valid, 8, 2, 8);
    QTest::newRow("count times offset size wraps to zero")
        << patched(patched(valid, 6, 8, 1), 8, quint64(1) << 61, 8);
    QTest::newRow("root index out of range") << patched(valid, 16, 1, 8);
    QTest::newRow("root index huge") << patched(valid, 16, ~quint64(0), 8);
    QTest::newRow("offset table past the end") << patched(valid, 24, 1000, 8);
    QTest::newRow("offset table inside the header") << patched(valid, 24, 2, 8);
    QTest::newRow("offset table offset wraps") << patched(valid, 24, ~quint64(0) - 10, 8);
    QTest::newRow("version 01") << QByteArray(valid).replace(6, 2, "01");
    QTest::newRow("header only") << QByteArray("bplist00");

    const auto single = [](const char* name, const QByteArray& object) {
        Bplist list;
        list.add(object);
        QTest::newRow(name) << list.finish();
    };
    single("NUL in ASCII string", ascii(QByteArray("a\0b", 3)));
    single("byte above 0x7f in ASCII string", ascii("caf\xe9"));
    single("NUL in UTF-16 string", utf16({'a', 0, 'b'}));
    single("lone high surrogate", utf16({'a', 0xd800}));
    single("lone low surrogate", utf16({0xdc00, 'a'}));
    single("surrogates reversed", utf16({0xde00, 0xd83d}));
    single("string longer than the data", "\x5f\x13" + Bplist::bigEndian(1000, 8) + "abc");
    single("UTF-16 length wraps", "\x6f\x13" + Bplist::bigEndian(quint64(1) << 63, 8));
    single("negative count", "\x4f\x13" + QByteArray(8, '\xff'));
    single("count with a 16-byte integer", "\x4f\x14" + QByteArray(16, '\0'));
    single("array of references past the data", "\xaf\x12\x7f\xff\xff\xff");
    single("integer cut short", "\x13\x01\x02");
    single("integer of 32 bytes", "\x15" + QByteArray(32, '\0'));
    single("16-byte integer with high bits", "\x14" + QByteArray(15, '\0').prepend('\x01'));
    single("2-byte real", QByteArray("\x21\x00\x00", 3));
    single("date NaN", "\x33" + realObject(qQNaN()).mid(1));
    single("date beyond year 9999", "\x33" + realObject(3e11).mid(1));
    single("null", QByteArray("\x00", 1));
    single("fill byte", "\x0f");
    single("UID", "\x80\x01");
    single("set", "\xc0");
    single("ordered set", "\xb0");
    single("unknown marker", "\x70");

    {
        Bplist list;
        list.add("\xa1" + list.ref(0));
        QTest::newRow("array holding itself") << list.finish();
    }
    {
        Bplist list;
        list.add("\xa1" + list.ref(1));
        list.add("\xa1" + list.ref(0));
        QTest::newRow("two arrays holding each other") << list.finish();
    }
    {
        Bplist list;
        const quint64 key = list.add(ascii("k"));
        list.add("\xd1" + list.refs({key, 1}));
        QTest::newRow("dict holding itself") << list.finish();
    }
    {
        Bplist list;
        const quint64 key = list.add("\x10\x01");
        const quint64 value = list.add("\x09");
        list.add("\xd1" + list.refs({key, value}));
        QTest::newRow("dict key not a string") << list.finish();
    }
    {
        Bplist list;
        const quint64 key = list.add(ascii("k"));
        const quint64 value = list.add("\x09");
        list.add("\xd2" + list.refs({key, key, value, value}));
        QTest::newRow("dict duplicate key") << list.finish();
    }
    {
        Bplist list;
        list.add("\xa1" + list.ref(5));
        QTest::newRow("reference out of range") << list.finish();
    }
    {
        Bplist list;
        list.add("\x09");
        const QByteArray bytes = list.finish();
        Bplist wrong = list;
        wrong.setOffset(0, quint64(bytes.size() - 32 - 2));  // into the offset table
        QTest::newRow("object inside the offset table") << wrong.finish();
        wrong.setOffset(0, 3);
        QTest::newRow("object inside the header") << wrong.finish();
        wrong.setOffset(0, 60000);
        QTest::newRow("object past the end") << wrong.finish();
    }
    {
        // 40 levels, each array holding the one below twice: 2^40 values from a few hundred
        // bytes.
        Bplist list;
        list.add("\x09");
        for (quint64 i = 1; i <= 40; ++i)
            list.add("\xa2" + list.refs({i - 1, i - 1}));
        QTest::newRow("exponential expansion") << list.finish();
    }
    {
        // A 4 KiB string doubled 15 times stands for 128 MiB in 2^16 nodes.
        Bplist list(2, 2);
        list.add(ascii(QByteArray(4096, 'x')));
        for (quint64 i = 1; i <= 15; ++i)
            list.add("\xa2" + list.refs({i - 1, i - 1}));
        QTest::newRow("shared large strings") << list.finish();
    }
    {
        // One chain of arrays, reached from the root directly and again through a second chain:
        // built once, but too deep the second time.
        const int half = PropertyListLimits::MaxDepth / 2 + 10;
        Bplist list(2, 3);
        list.add("\xa0");
        for (int i = 1; i < half; ++i)
            list.add("\xa1" + list.ref(quint64(i - 1)));
        const quint64 shared = quint64(half - 1);
        quint64 previous = shared;
        for (int i = 0; i < half; ++i)
            previous = list.add("\xa1" + list.ref(previous));
        list.add("\xa2" + list.refs({shared, previous}));
        QTest::newRow("shared subtree too deep") << list.finish();
    }
    QTest::newRow("100000 nested arrays") << nestedArraysBinary(100000);
}

void TestPropertyList::hostileBinary() {
    QFETCH(QByteArray, list);
    const QVariant value = PropertyList::read(list);
    QVERIFY2(!value.isValid(), value.typeName());
}

void TestPropertyList::limits_data() {
    using namespace PropertyListLimits;
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("readable");

    QTest::newRow("XML nested to the limit") << nestedArraysXml(MaxDepth) << true;
    QTest::newRow("XML nested past the limit") << nestedArraysXml(MaxDepth + 1) << false;
    QTest::newRow("XML 100000 nested arrays") << nestedArraysXml(100000) << false;
    QTest::newRow("binary nested to the limit") << nestedArraysBinary(MaxDepth) << true;
    QTest::newRow("binary nested past the limit") << nestedArraysBinary(MaxDepth + 1) << false;
    QTest::newRow("XML too many values")
        << plistXml("<array>" + QByteArray("<true/>").repeated(int(MaxNodes)) + "</array>")
        << false;

    const QByteArray small = plistXml("<true/>");
    QTest::newRow("input at the size cap")
        << small + QByteArray(int(MaxInputBytes - small.size()), ' ') << true;
    QTest::newRow("input above the size cap")
        << small + QByteArray(int(MaxInputBytes - small.size() + 1), ' ') << false;
}

void TestPropertyList::limits() {
    QFETCH(QByteArray, data);
    QFETCH(bool, readable);
    QCOMPARE(PropertyList::read(data).isValid(), readable);
}

// Every truncation and every single-byte change of a small list: any answer but a crash
// (the sanitizer build checks the reads stay in bounds).
void TestPropertyList::damagedBinaryNeverCrashes() {
    const QByteArray sample = sampleBinary();
    QVERIFY(PropertyList::read(sample).isValid());
    for (qsizetype length = 0; length < sample.size(); ++length)
        QVERIFY(!PropertyList::read(sample.left(length)).isValid());
    for (qsizetype i = 0; i < sample.size(); ++i) {
        for (char replacement : {'\x00', '\x0f', '\x7f', '\xff'}) {
            QByteArray damaged = sample;
            damaged[i] = replacement;
            PropertyList::read(damaged);
        }
    }
}

// A list whose references fan out is built once per object: the copies share their data.
void TestPropertyList::sharedObjectsStayShared() {
    Bplist list(2, 2);
    const quint64 text = list.add(ascii(QByteArray(1000, 'y')));
    list.add("\xa3" + list.refs({text, text, text}));
    const QVariantList items = PropertyList::read(list.finish()).toList();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].toString().constData(), items[2].toString().constData());
}

LUMENSWAP_TEST_GUILESS_MAIN(TestPropertyList)
#include "tst_propertylist.moc"
