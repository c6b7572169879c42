/*
 * Turns an XML property list into a QVariant tree, or an invalid QVariant for input it refuses.
 * readDocument() pulls tokens from the stream reader and hands each start tag inside the plist
 * element to startValue(), which reads a leaf through to its end tag but keeps a container open as
 * a Frame on m_stack. Finished values pass through deliver() into the frame on top, or become the
 * root when no frame is open. The parse functions convert leaf text. The first failure ends the
 * read, and no partial tree is returned.
 */
#include "platform/plist/PropertyListFormats.h"
#include "platform/plist/PropertyListLimits.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <limits>
#include <vector>

namespace {

// Just the four characters XML counts as white space; QChar::isSpace() would also take no-break
// and other Unicode spaces.
bool isXmlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The result is a view into the caller's text, which must outlive it.
QStringView trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Decimal only, optional sign, no other characters. Values above LLONG_MAX come back as
// qulonglong, as binary lists store them.
QVariant parseInteger(QStringView text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
        negative = text[0] == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return {};
    quint64 magnitude = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            return {};
        const quint64 digit = c.unicode() - u'0';
        // Tests magnitude * 10 + digit against the limit without computing it, as the sum itself
        // could wrap. With magnitude 1844674407370955161, digit 5 passes and gives
        // 18446744073709551615, while digit 6 is refused.
        if (magnitude > (std::numeric_limits<quint64>::max() - digit) / 10)
            return {};
        magnitude = magnitude * 10 + digit;
    }
    constexpr quint64 maxSigned = quint64(std::numeric_limits<qint64>::max());
    if (negative) {
        // The negative range reaches one further than the positive: -9223372036854775808 is
        // accepted, and is built from min() because its magnitude does not fit in a qint64.
        if (magnitude > maxSigned + 1)
            return {};
        return QVariant(qlonglong(magnitude == maxSigned + 1 ? std::numeric_limits<qint64>::min()
                                                             : -qint64(magnitude)));
    }
    if (magnitude > maxSigned)
        return QVariant(qulonglong(magnitude));
    return QVariant(qlonglong(magnitude));
}

qsizetype skipDigits(QStringView text, qsizetype i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// Plain decimal with an optional exponent, or nan / inf / infinity with an optional sign.
// Values out of the double range are refused rather than turned into infinity or zero.
QVariant parseReal(QStringView text) {
    text = trimmed(text);
    // The checks run on body, without the sign; text keeps the sign for the conversion at the end.
    QStringView body = text;
    bool negative = false;
    if (!body.isEmpty() && (body[0] == u'-' || body[0] == u'+')) {
        negative = body[0] == u'-';
        body = body.mid(1);
    }
    if (body.compare(u"nan", Qt::CaseInsensitive) == 0)
        return QVariant(std::numeric_limits<double>::quiet_NaN());
    if (body.compare(u"inf", Qt::CaseInsensitive) == 0 ||
        body.compare(u"infinity", Qt::CaseInsensitive) == 0) {
        const double inf = std::numeric_limits<double>::infinity();
        return QVariant(negative ? -inf : inf);
    }
    qsizetype i = skipDigits(body, 0);
    qsizetype digits = i;
    if (i < body.size() && body[i] == u'.') {
        const qsizetype fractionEnd = skipDigits(body, i + 1);
        // Counts digits on both sides of the point, so "5." and ".5" pass and "." does not. For
        // "12.5", i is 2 and fractionEnd is 4, which adds 4 - 2 - 1 = 1 digit to the 2 before the
        // point.
        digits += fractionEnd - i - 1;
        i = fractionEnd;
    }
    if (digits == 0)
        return {};
    if (i < body.size() && (body[i] == u'e' || body[i] == u'E')) {
        ++i;
        if (i < body.size() && (body[i] == u'-' || body[i] == u'+'))
            ++i;
        const qsizetype exponentEnd = skipDigits(body, i);
        if (exponentEnd == i)
            return {};
        i = exponentEnd;
    }
    if (i != body.size())
        return {};
    bool ok = false;
    const double value = text.toLatin1().toDouble(&ok);
    if (!ok)
        return {};
    return QVariant(value);
}

// YYYY-MM-DDTHH:MM:SSZ exactly, UTC.
QVariant parseDate(QStringView text) {
    text = trimmed(text);
    // A 'd' stands for any digit and other characters for themselves; sizeof counts the closing
    // NUL, hence the - 1, which leaves 20 characters.
    static const char pattern[] = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != qsizetype(sizeof(pattern) - 1))
        return {};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool ok = pattern[i] == 'd' ? isDigit(text[i]) : text[i] == QLatin1Char(pattern[i]);
        if (!ok)
            return {};
    }
    // The pattern check has already proved these positions to be digits, so toInt() cannot fail
    // here.
    auto number = [&](qsizetype from, qsizetype length) { return text.mid(from, length).toInt(); };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    // The pattern fixes only the shape; this refuses dates such as 2023-02-30 and times such as
    // 24:00:00.
    if (date.year() < 1 || !date.isValid() || !time.isValid())
        return {};
    return QVariant(QDateTime(date, time, Qt::UTC));
}

// Base64 with white space anywhere; final padding may be left out.
QVariant parseData(QStringView text) {
    QByteArray compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (isXmlSpace(c))
            continue;
        // Must come before the narrowing to char, which would turn U+0141 into 0x41, a valid 'A'.
        if (c.unicode() > 0x7f)
            return {};
        compact.append(char(c.unicode()));
    }
    // Four characters carry three bytes, so a single one left over holds six bits and cannot make
    // a byte: "TWFu" is complete, "TWFuT" is refused.
    if (compact.size() % 4 == 1)
        return {};
    auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return {};
    // An empty element is valid data, so it comes back as an empty array that is not null.
    if (decoded.decoded.isNull())
        return QVariant(QByteArray("", 0));
    return QVariant(decoded.decoded);
}

// Good for one document: the stream position, stack and root are never reset.
class XmlReader {
public:
    explicit XmlReader(const QByteArray& data) : m_xml(data) {}

    QVariant read() {
        if (!readDocument() || m_xml.hasError() || !m_haveRoot)
            return {};
        return m_root;
    }

private:
    // A container whose end tag has not come yet. Arrays fill list and dicts fill map; key and
    // hasKey hold a dict key from its own element until its value is delivered.
    struct Frame {
        bool isDict = false;
        QVariantList list;
        QVariantMap map;
        QString key;
        bool hasKey = false;
    };

    enum class Stage { BeforePlist, InPlist, AfterPlist };

    // Succeeds only at the end of the document with the plist element closed. Leaves consume their
    // own end tags in readText(), so an end tag seen here closes a container or the plist element
    // itself.
    bool readDocument() {
        Stage stage = Stage::BeforePlist;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
                case QXmlStreamReader::StartDocument:
                case QXmlStreamReader::Comment:
                    break;
                case QXmlStreamReader::EndDocument:
                    return stage == Stage::AfterPlist;
                case QXmlStreamReader::DTD:
                    // The DOCTYPE line is fine; declarations that define entities are not.
                    if (!m_xml.entityDeclarations().isEmpty() ||
                        !m_xml.notationDeclarations().isEmpty())
                        return false;
                    break;
                case QXmlStreamReader::Characters:
                    // Stray text between elements is refused; indentation and line breaks are
                    // skipped.
                    if (!m_xml.isWhitespace())
                        return false;
                    break;
                case QXmlStreamReader::StartElement:
                    if (stage == Stage::BeforePlist) {
                        if (m_xml.name() != u"plist")
                            return false;
                        stage = Stage::InPlist;
                    } else if (!startValue()) {
                        return false;
                    }
                    break;
                case QXmlStreamReader::EndElement:
                    if (m_stack.empty()) {
                        stage = Stage::AfterPlist;  // </plist>; the reader checks nesting
                    } else if (!endContainer()) {
                        return false;
                    }
                    break;
                default:  // entity references, processing instructions, errors
                    return false;
            }
        }
        return false;
    }

    bool startValue() {
        // Keys count as well as values: a dict with one integer entry costs three nodes.
        if (++m_nodes > PropertyListLimits::MaxNodes)
            return false;
        const QStringView name = m_xml.name();
        // Stays valid while a key is read, since readText() does not touch m_stack; the
        // push_back() below may move the frames, so top must not be used after it.
        Frame* top = m_stack.empty() ? nullptr : &m_stack.back();
        if (name == u"key") {
            if (!top || !top->isDict || top->hasKey)
                return false;
            QString key;
            // A repeated key is refused rather than letting the later value replace the earlier
            // one.
            if (!readString(&key) || top->map.contains(key))
                return false;
            top->key = key;
            top->hasKey = true;
            return true;
        }
        if (top ? (top->isDict && !top->hasKey) : m_haveRoot)
            return false;  // a value with no key, or a second root
        if (name == u"array" || name == u"dict") {
            // The size is the number of containers already open, so the 512th level is accepted
            // and the 513th refused, as in the writer.
            if (m_stack.size() >= size_t(PropertyListLimits::MaxDepth))
                return false;
            // The container reaches its parent only at its end tag, in endContainer(); until then
            // the parent dict keeps its pending key.
            m_stack.push_back(Frame());
            m_stack.back().isDict = name == u"dict";
            return true;
        }
        QVariant value;
        if (name == u"string") {
            QString text;
            if (!readString(&text))
                return false;
            value = text;
        } else if (name == u"true" || name == u"false") {
            QString text;
            // Booleans carry their value in the element name, so any content beyond white space
            // and comments is an error.
            if (!readText(&text) || !trimmed(text).isEmpty())
                return false;
            value = QVariant(name == u"true");
        } else {
            const bool known =
                name == u"integer" || name == u"real" || name == u"date" || name == u"data";
            QString text;
            if (!known || !readText(&text))
                return false;
            if (name == u"integer")
                value = parseInteger(text);
            else if (name == u"real")
                value = parseReal(text);
            else if (name == u"date")
                value = parseDate(text);
            else
                value = parseData(text);
            if (!value.isValid())
                return false;
        }
        return deliver(value);
    }

    bool endContainer() {
        // The frame leaves the stack before delivery, so that deliver() sees the parent on top, or
        // an empty stack for the root.
        Frame frame = std::move(m_stack.back());
        m_stack.pop_back();
        if (frame.hasKey)
            return false;  // a key with no value
        return deliver(frame.isDict ? QVariant(frame.map) : QVariant(frame.list));
    }

    // Does no checks of its own: startValue() has already made sure that a dict has a pending key
    // and that there is no root yet.
    bool deliver(const QVariant& value) {
        if (m_stack.empty()) {
            m_root = value;
            m_haveRoot = true;
            return true;
        }
        Frame& top = m_stack.back();
        if (top.isDict) {
            top.map.insert(top.key, value);
            top.hasKey = false;
        } else {
            top.list.append(value);
        }
        return true;
    }

    // The character content of a leaf element, up to its end tag; no child elements.
    bool readText(QString* out) {
        QString text;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
                case QXmlStreamReader::Characters:
                    // Appends because a comment splits the text into several tokens: 12, a
                    // comment, then 3 reads as "123".
                    text += m_xml.text();
                    break;
                case QXmlStreamReader::Comment:
                    break;
                case QXmlStreamReader::EndElement:
                    *out = text.isNull() ? QString(QLatin1String("")) : text;
                    return true;
                default:
                    return false;
            }
        }
        return false;
    }

    bool readString(QString* out) {
        return readText(out) && !PropertyListFormats::hasForbiddenUnits(*out);
    }

    QXmlStreamReader m_xml;
    // Open containers, outermost first.
    std::vector<Frame> m_stack;
    QVariant m_root;
    bool m_haveRoot = false;
    qint64 m_nodes = 0;  // the payload cap needs no count here: input is capped far below it
};

}  // namespace

QVariant PropertyListFormats::readXml(const QByteArray& data) {
    return XmlReader(data).read();
}
