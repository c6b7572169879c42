/*
 * Writes a QVariant tree as an XML property list in a byte array. writeXml() runs one XmlWriter,
 * whose write() puts the header and plist element around a recursive walk by writeValue(). That
 * walk picks the element from the variant's type and passes the nesting depth down. A type with no
 * property-list form, a forbidden string, an unusable date or too deep nesting makes the walk
 * return false, while errors inside the stream writer are gathered and checked once at the end.
 * Either way the caller gets a null array, not a cut-off document.
 */
#include "platform/plist/PropertyListFormats.h"
#include "platform/plist/PropertyListLimits.h"

#include <QDateTime>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace {

class XmlWriter {
public:
    // The stream writer keeps the pointer and fills the array as it goes, so out must outlive this
    // object.
    explicit XmlWriter(QByteArray* out) : m_xml(out) {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(-1);  // one tab per level
    }

    bool write(const QVariant& value) {
        m_xml.writeStartDocument();
        m_xml.writeDTD(
            QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
        m_xml.writeStartElement(QStringLiteral("plist"));
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        if (!writeValue(value, 0))
            return false;
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
        return !m_xml.hasError();  // also set for characters XML cannot carry
    }

private:
    // depth is the number of containers around the value: 0 for the root, and one more for the
    // contents of each dict or array.
    bool writeValue(const QVariant& value, int depth) {
        switch (value.typeId()) {
            case QMetaType::QVariantMap: {
                const QVariantMap map = value.toMap();
                if (!openContainer("dict", depth))
                    return false;
                // QVariantMap iterates in key order, so equal maps give the same text.
                for (auto it = map.cbegin(); it != map.cend(); ++it) {
                    if (!writeString("key", it.key()) || !writeValue(it.value(), depth + 1))
                        return false;
                }
                m_xml.writeEndElement();
                return true;
            }
            case QMetaType::QVariantHash: {
                const QVariantHash hash = value.toHash();
                QStringList keys = hash.keys();
                // A hash has no stable order; sorting its keys makes equal hashes give the same
                // text.
                std::sort(keys.begin(), keys.end());
                if (!openContainer("dict", depth))
                    return false;
                for (const QString& key : keys) {
                    if (!writeString("key", key) || !writeValue(hash.value(key), depth + 1))
                        return false;
                }
                m_xml.writeEndElement();
                return true;
            }
            case QMetaType::QVariantList:
            case QMetaType::QStringList: {
                const QVariantList list = value.toList();
                if (!openContainer("array", depth))
                    return false;
                for (const QVariant& item : list) {
                    if (!writeValue(item, depth + 1))
                        return false;
                }
                m_xml.writeEndElement();
                return true;
            }
            case QMetaType::QString:
                return writeString("string", value.toString());
            case QMetaType::Bool:
                m_xml.writeEmptyElement(value.toBool() ? QStringLiteral("true")
                                                       : QStringLiteral("false"));
                return true;
            case QMetaType::Int:
            case QMetaType::Long:
            case QMetaType::LongLong:
                return writeLeaf("integer", QString::number(value.toLongLong()));
            // Kept apart from the signed types because toLongLong() would turn values above
            // 9223372036854775807 negative.
            case QMetaType::UInt:
            case QMetaType::ULong:
            case QMetaType::ULongLong:
                return writeLeaf("integer", QString::number(value.toULongLong()));
            case QMetaType::Double:
            // A float is widened first and printed as a double, so 0.1f comes out as
            // 0.10000000149011612.
            case QMetaType::Float:
                return writeLeaf("real", realText(value.toDouble()));
            case QMetaType::QDateTime:
                return writeDate(value.toDateTime());
            case QMetaType::QByteArray:
                return writeLeaf("data", QString::fromLatin1(value.toByteArray().toBase64()));
            default:
                return false;  // invalid values and types a property list has no form for
        }
    }

    bool openContainer(const char* name, int depth) {
        // Accepts depths 0 to 511, which makes 512 levels, the same bound as the reader's. Leaves
        // inside the deepest container are still allowed.
        if (depth >= PropertyListLimits::MaxDepth)
            return false;
        m_xml.writeStartElement(QLatin1String(name));
        return true;
    }

    // Returns true whatever happens so that callers can return it directly; stream errors show up
    // in the hasError() check in write().
    bool writeLeaf(const char* name, const QString& text) {
        m_xml.writeTextElement(QLatin1String(name), text);
        return true;
    }

    // A carriage return goes out as a character reference, or readers would fold it into
    // a line feed.
    bool writeString(const char* name, const QString& text) {
        if (PropertyListFormats::hasForbiddenUnits(text))
            return false;
        m_xml.writeStartElement(QLatin1String(name));
        // Splitting "a\rb" gives "a" and "b", with one reference written between them. Text
        // without a carriage return, even empty text, is a single piece and gets none.
        const QStringList pieces = text.split(QLatin1Char('\r'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                m_xml.writeEntityReference(QStringLiteral("#13"));
            m_xml.writeCharacters(pieces[i]);
        }
        m_xml.writeEndElement();
        return true;
    }

    bool writeDate(const QDateTime& dateTime) {
        if (!dateTime.isValid())
            return false;
        // The format has no offset field, so local times are converted: 12:00 at +02:00 is written
        // as 10:00:00Z. Fractions of a second are dropped.
        const QDateTime utc = dateTime.toUTC();
        const QDate date = utc.date();
        const QTime time = utc.time();
        // Checked after the conversion, which can shift the year. The format has exactly four year
        // digits, and the reader refuses any other count.
        if (date.year() < 1 || date.year() > 9999)
            return false;
        return writeLeaf(
            "date", QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", date.year(), date.month(),
                                      date.day(), time.hour(), time.minute(), time.second()));
    }

    // Spells the special values in forms parseReal() accepts. Other values get the fewest digits
    // that still read back as the same double, such as 0.1.
    static QString realText(double value) {
        if (std::isnan(value))
            return QStringLiteral("nan");
        if (std::isinf(value))
            return value > 0 ? QStringLiteral("+infinity") : QStringLiteral("-infinity");
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    }

    QXmlStreamWriter m_xml;
};

}  // namespace

QByteArray PropertyListFormats::writeXml(const QVariant& value) {
    QByteArray out;
    if (!XmlWriter(&out).write(value))
        return {};
    return out;
}
