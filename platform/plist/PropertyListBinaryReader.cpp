#include "platform/plist/PropertyListFormats.h"
#include "platform/plist/PropertyListLimits.h"

#include <QDateTime>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

constexpr quint64 HeaderSize = 8;
constexpr quint64 TrailerSize = 32;

// What an object stands for once every shared reference is counted in full.
struct Weight {
    qint64 nodes = 1;
    qint64 payload = 0;
    int height = 0;  // container levels below and including this object
};

class BinaryReader {
public:
    explicit BinaryReader(const QByteArray& data)
        : m_data(reinterpret_cast<const uchar*>(data.constData())), m_size(quint64(data.size())) {}

    QVariant read() {
        quint64 root = 0;
        if (!readTrailer(&root))
            return {};
        QVariant value;
        Weight weight;
        if (!readObject(root, 0, &value, &weight))
            return {};
        return value;
    }

private:
    struct Built {
        bool done = false;  // false while its children are read: meeting it again is a cycle
        QVariant value;
        Weight weight;
    };

    bool readTrailer(quint64* root) {
        if (m_size < HeaderSize + TrailerSize + 2 || std::memcmp(m_data, "bplist00", 8) != 0)
            return false;
        const quint64 trailer = m_size - TrailerSize;
        m_offsetSize = m_data[trailer + 6];
        m_refSize = m_data[trailer + 7];
        m_objectCount = bigEndian(trailer + 8, 8);
        *root = bigEndian(trailer + 16, 8);
        m_tableOffset = bigEndian(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8)
            return false;
        if (m_objectCount == 0 || *root >= m_objectCount)
            return false;
        if (m_tableOffset <= HeaderSize || m_tableOffset > trailer)
            return false;
        // Divide rather than multiply, so a huge count cannot wrap around.
        return m_objectCount <= (trailer - m_tableOffset) / m_offsetSize;
    }

    // Callers have checked that [pos, pos + length) lies inside the data.
    quint64 bigEndian(quint64 pos, unsigned length) const {
        quint64 value = 0;
        for (unsigned i = 0; i < length; ++i)
            value = (value << 8) | m_data[pos + i];
        return value;
    }

    // Objects live between the header and the offset table.
    bool inObjects(quint64 pos, quint64 length) const {
        return pos >= HeaderSize && pos <= m_tableOffset && length <= m_tableOffset - pos;
    }

    bool objectOffset(quint64 index, quint64* offset) const {
        *offset = bigEndian(m_tableOffset + index * m_offsetSize, m_offsetSize);
        return inObjects(*offset, 1);
    }

    // The element count in a marker's low nibble, or (0xF) in the integer object after it.
    bool readCount(quint64 offset, unsigned nibble, quint64* count, quint64* start) const {
        if (nibble != 0xF) {
            *count = nibble;
            *start = offset + 1;
            return true;
        }
        if (!inObjects(offset + 1, 1))
            return false;
        const uchar marker = m_data[offset + 1];
        if ((marker >> 4) != 0x1 || (marker & 0xF) > 3)
            return false;
        const unsigned length = 1u << (marker & 0xF);
        if (!inObjects(offset + 2, length))
            return false;
        *count = bigEndian(offset + 2, length);
        *start = offset + 2 + length;
        return *count <= quint64(std::numeric_limits<qint64>::max());
    }

    // [start, start + count * unit) inside the objects, computed without overflow.
    bool spanFits(quint64 start, quint64 count, quint64 unit) const {
        return inObjects(start, 0) && count <= (m_tableOffset - start) / unit;
    }

    bool readObject(quint64 index, int depth, QVariant* out, Weight* weight) {
        auto found = m_built.find(index);
        if (found != m_built.end()) {
            if (!found->second.done ||
                depth + found->second.weight.height > PropertyListLimits::MaxDepth)
                return false;
            *out = found->second.value;
            *weight = found->second.weight;
            return true;
        }
        quint64 offset = 0;
        if (!objectOffset(index, &offset))
            return false;
        const uchar marker = m_data[offset];
        const unsigned nibble = marker & 0xF;
        switch (marker >> 4) {
            case 0xA:
            case 0xD: {
                m_built.emplace(index, Built());
                const bool ok = (marker >> 4) == 0xA ? readArray(offset, nibble, depth, out, weight)
                                                     : readDict(offset, nibble, depth, out, weight);
                if (!ok)
                    return false;  // the whole read fails, so the entry may stay unfinished
                Built& built = m_built[index];
                built.done = true;
                built.value = *out;
                built.weight = *weight;
                return true;
            }
            default:
                *weight = Weight();
                if (!readScalar(offset, marker, out, weight))
                    return false;
                m_built.emplace(index, Built{true, *out, *weight});
                return true;
        }
    }

    bool readScalar(quint64 offset, uchar marker, QVariant* out, Weight* weight) const {
        const unsigned nibble = marker & 0xF;
        switch (marker >> 4) {
            case 0x0:
                if (nibble != 0x8 && nibble != 0x9)
                    return false;  // null and fill have no value here
                *out = QVariant(nibble == 0x9);
                return true;
            case 0x1:
                return readInteger(offset, nibble, out);
            case 0x2:
                return readReal(offset, nibble, out);
            case 0x3:
                return nibble == 0x3 && readDate(offset, out);
            case 0x4:
            case 0x5:
            case 0x6: {
                quint64 count = 0, start = 0;
                const quint64 unit = (marker >> 4) == 0x6 ? 2 : 1;
                if (!readCount(offset, nibble, &count, &start) || !spanFits(start, count, unit))
                    return false;
                weight->payload = qint64(count);
                if (weight->payload > PropertyListLimits::MaxPayloadBytes)
                    return false;
                if ((marker >> 4) == 0x4)
                    return readData(start, count, out);
                return unit == 1 ? readAscii(start, count, out) : readUtf16(start, count, out);
            }
            default:
                return false;  // UIDs, sets, ordered sets and unknown markers
        }
    }

    // 1, 2 and 4 bytes are unsigned, 8 bytes signed; 16 bytes only as an unsigned 64-bit value.
    bool readInteger(quint64 offset, unsigned nibble, QVariant* out) const {
        if (nibble > 4)
            return false;
        const unsigned length = 1u << nibble;
        if (!inObjects(offset + 1, length))
            return false;
        if (length == 16) {
            if (bigEndian(offset + 1, 8) != 0)
                return false;
            const quint64 value = bigEndian(offset + 9, 8);
            if (value > quint64(std::numeric_limits<qint64>::max()))
                *out = QVariant(qulonglong(value));
            else
                *out = QVariant(qlonglong(value));
            return true;
        }
        *out = QVariant(qlonglong(bigEndian(offset + 1, length)));
        return true;
    }

    bool readReal(quint64 offset, unsigned nibble, QVariant* out) const {
        if (nibble == 2 && inObjects(offset + 1, 4)) {
            const quint32 bits = quint32(bigEndian(offset + 1, 4));
            float value;
            std::memcpy(&value, &bits, 4);
            *out = QVariant(double(value));
            return true;
        }
        if (nibble == 3 && inObjects(offset + 1, 8)) {
            *out = QVariant(doubleAt(offset + 1));
            return true;
        }
        return false;
    }

    double doubleAt(quint64 pos) const {
        const quint64 bits = bigEndian(pos, 8);
        double value;
        std::memcpy(&value, &bits, 8);
        return value;
    }

    // Seconds since 2001-01-01 UTC, kept to the millisecond; years 1 to 9999 only, the
    // range the XML form can carry.
    bool readDate(quint64 offset, QVariant* out) const {
        if (!inObjects(offset + 1, 8))
            return false;
        const double seconds = doubleAt(offset + 1);
        if (!std::isfinite(seconds) || std::fabs(seconds) > 4e11)
            return false;
        const qint64 msecs =
            std::llround(seconds * 1000.0) + PropertyListFormats::ReferenceDateOffsetSecs * 1000;
        const QDateTime date = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        if (!date.isValid() || date.date().year() < 1 || date.date().year() > 9999)
            return false;
        *out = QVariant(date);
        return true;
    }

    bool readData(quint64 start, quint64 count, QVariant* out) const {
        *out =
            QVariant(QByteArray(reinterpret_cast<const char*>(m_data + start), qsizetype(count)));
        return true;
    }

    // 7-bit only: writers store anything else as UTF-16.
    bool readAscii(quint64 start, quint64 count, QVariant* out) const {
        for (quint64 i = 0; i < count; ++i) {
            const uchar c = m_data[start + i];
            if (c == 0 || c >= 0x80)
                return false;
        }
        *out =
            QVariant(count == 0 ? QString(QLatin1String(""))
                                : QString::fromLatin1(reinterpret_cast<const char*>(m_data + start),
                                                      qsizetype(count)));
        return true;
    }

    bool readUtf16(quint64 start, quint64 count, QVariant* out) const {
        QString text(qsizetype(count), Qt::Uninitialized);
        for (quint64 i = 0; i < count; ++i)
            text[qsizetype(i)] = QChar(ushort(bigEndian(start + 2 * i, 2)));
        if (PropertyListFormats::hasForbiddenUnits(text))
            return false;
        *out = QVariant(count == 0 ? QString(QLatin1String("")) : text);
        return true;
    }

    bool readRef(quint64 pos, quint64* index) const {
        *index = bigEndian(pos, m_refSize);
        return *index < m_objectCount;
    }

    // Adds a child's weight, failing once the result would stand for too much.
    static bool add(Weight* total, const Weight& child) {
        total->nodes += child.nodes;
        total->payload += child.payload;
        total->height = std::max(total->height, child.height + 1);
        return total->nodes <= PropertyListLimits::MaxNodes &&
               total->payload <= PropertyListLimits::MaxPayloadBytes;
    }

    bool readArray(quint64 offset, unsigned nibble, int depth, QVariant* out, Weight* weight) {
        quint64 count = 0, start = 0;
        if (depth >= PropertyListLimits::MaxDepth || !readCount(offset, nibble, &count, &start) ||
            !spanFits(start, count, m_refSize) || count >= quint64(PropertyListLimits::MaxNodes))
            return false;
        Weight total;
        total.height = 1;
        QVariantList list;
        list.reserve(qsizetype(std::min<quint64>(count, 1024)));
        for (quint64 i = 0; i < count; ++i) {
            quint64 child = 0;
            QVariant value;
            Weight childWeight;
            if (!readRef(start + i * m_refSize, &child) ||
                !readObject(child, depth + 1, &value, &childWeight) || !add(&total, childWeight))
                return false;
            list.append(value);
        }
        *out = QVariant(list);
        *weight = total;
        return true;
    }

    // n key references, then n value references; keys are strings and appear once.
    bool readDict(quint64 offset, unsigned nibble, int depth, QVariant* out, Weight* weight) {
        quint64 count = 0, start = 0;
        if (depth >= PropertyListLimits::MaxDepth || !readCount(offset, nibble, &count, &start) ||
            count >= quint64(PropertyListLimits::MaxNodes) / 2 ||
            !spanFits(start, count * 2, m_refSize))
            return false;
        Weight total;
        total.height = 1;
        QVariantMap map;
        const quint64 valuesStart = start + count * m_refSize;
        for (quint64 i = 0; i < count; ++i) {
            quint64 keyIndex = 0, valueIndex = 0;
            QVariant key, value;
            Weight keyWeight, valueWeight;
            if (!readRef(start + i * m_refSize, &keyIndex) ||
                !readRef(valuesStart + i * m_refSize, &valueIndex) ||
                !readObject(keyIndex, depth + 1, &key, &keyWeight) ||
                key.typeId() != QMetaType::QString || map.contains(key.toString()) ||
                !readObject(valueIndex, depth + 1, &value, &valueWeight) ||
                !add(&total, keyWeight) || !add(&total, valueWeight))
                return false;
            map.insert(key.toString(), value);
        }
        *out = QVariant(map);
        *weight = total;
        return true;
    }

    const uchar* m_data;
    quint64 m_size;
    unsigned m_offsetSize = 0;
    unsigned m_refSize = 0;
    quint64 m_objectCount = 0;
    quint64 m_tableOffset = 0;
    std::unordered_map<quint64, Built> m_built;  // by object index, each object built once
};

}  // namespace

QVariant PropertyListFormats::readBinary(const QByteArray& data) {
    return BinaryReader(data).read();
}
