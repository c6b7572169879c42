/*
 * Decodes a typedstream archive into a flat table of entries that refer to each other by index.
 * readRoot() checks the header and reads one group: a type string, then the values it describes.
 * typed() decodes these one type character at a time, and an object among them leads through
 * objectValue() back into group(). All reads share the cursor m_pos and two tables, m_shared for
 * strings and m_entries for objects, classes and C strings, which later bytes refer to by number,
 * so everything must be read in stream order. A failed read does not rewind; object() is for
 * lookups after readRoot() has succeeded.
 */
#include "platform/plist/TypedStream.h"

#include "platform/plist/TypedStreamLimits.h"

namespace {

using namespace TypedStreamLimits;

// Head bytes, read as signed: a byte that is none of these is a small integer itself.
constexpr int TagInt16 = -127;  // 0x81
constexpr int TagInt32 = -126;  // 0x82
// Four bytes follow for type 'f' and eight for type 'd'.
constexpr int TagReal = -125;   // 0x83
// The item follows in place and takes the next number in its table.
constexpr int TagNew = -124;    // 0x84
constexpr int TagNil = -123;    // 0x85
// Ends an object's list of groups.
constexpr int TagEnd = -122;    // 0x86
// References number table entries from this value on (0x92 is the first entry).
constexpr qint64 FirstReference = -110;

using Value = TypedStream::Value;
using Entry = TypedStream::Entry;

}  // namespace

// The sign matters to callers, which compare the head with the negative tags: byte 0x92 must
// arrive as -110, not 146.
bool TypedStream::byte(int* head) {
    if (m_pos >= m_data.size()) {
        return false;
    }
    *head = static_cast<signed char>(m_data.at(m_pos++));
    return true;
}

bool TypedStream::bytes(qint64 length, QByteArray* out) {
    // Subtracts instead of adding length to m_pos, so a huge length cannot overflow the check.
    if (length < 0 || length > m_data.size() - m_pos) {
        return false;
    }
    *out = m_data.mid(m_pos, qsizetype(length));
    m_pos += qsizetype(length);
    return true;
}

// For callers that have already taken the head byte to look for other tags. Head 5 is the value 5
// itself; 0x81 and 0x82 announce two or four more bytes.
bool TypedStream::integerAfter(int head, qint64* value) {
    if (head != TagInt16 && head != TagInt32) {
        // The real, new, nil and end tags are consecutive, so one range check refuses all four as
        // integers.
        if (head >= TagReal && head <= TagEnd) {
            return false;
        }
        *value = head;
        return true;
    }
    const int size = head == TagInt16 ? 2 : 4;
    QByteArray raw;
    if (!bytes(size, &raw)) {
        return false;
    }
    uint32_t u = 0;
    for (int i = 0; i < size; ++i) {
        // Takes the most significant byte first in either byte order. Little-endian 2C 01 is read
        // as 01, then 2C, giving 0x012C = 300. The casts below then extend the sign, so FF FF
        // becomes -1.
        const int at = m_bigEndian ? i : size - 1 - i;
        u = (u << 8) | static_cast<unsigned char>(raw.at(at));
    }
    *value = size == 2 ? qint64(static_cast<int16_t>(u)) : qint64(static_cast<int32_t>(u));
    return true;
}

// Shared strings have a numbering of their own, apart from m_entries. Nil counts as success and
// leaves out untouched, so callers that need a string must test nil too.
bool TypedStream::sharedString(int head, QByteArray* out, bool* nil) {
    *nil = head == TagNil;
    if (*nil) {
        return true;
    }
    if (head == TagNew) {
        qint64 length = 0;
        if (!integer(&length) || !bytes(length, out) ||
            m_shared.size() >= size_t(MaxTableEntries)) {
            return false;
        }
        m_shared.push_back(*out);
        return true;
    }
    qint64 number = 0;
    if (!integerAfter(head, &number)) {
        return false;
    }
    // Byte 0x92 is -110 and gives index 0, 0x93 gives 1. A single byte reaches index 237 (127 +
    // 110); later entries need the two-byte or four-byte form.
    const qint64 index = number - FirstReference;
    if (index < 0 || index >= qint64(m_shared.size())) {
        return false;
    }
    *out = m_shared[size_t(index)];
    return true;
}

bool TypedStream::reference(int head, Entry::Kind kind, int* entry) {
    qint64 number = 0;
    if (!integerAfter(head, &number)) {
        return false;
    }
    const qint64 index = number - FirstReference;
    // Objects, classes and C strings share one numbering, so the kind must match, or an entry
    // would be used as something it is not.
    if (index < 0 || index >= qint64(m_entries.size()) || m_entries[size_t(index)].kind != kind) {
        return false;
    }
    *entry = int(index);
    return true;
}

// The index plus FirstReference is the number the stream uses for the entry, so entries must be
// added in the order the stream introduces them. Returns -1 when the table is full.
int TypedStream::addEntry(Entry::Kind kind) {
    if (m_entries.size() >= size_t(MaxTableEntries)) {
        return -1;
    }
    m_entries.emplace_back();
    m_entries.back().kind = kind;
    return int(m_entries.size() - 1);
}

// New classes up the hierarchy, ending in nil or in a class read before this chain began
// (so no chain can loop).
bool TypedStream::classChain(int head, int* first) {
    *first = -1;
    int previous = -1;
    const int chainStart = int(m_entries.size());
    for (;;) {
        int next = -1;
        if (head == TagNew) {
            // The class takes its number before its name and version are read. The version is read
            // only to move past it.
            next = addEntry(Entry::Class);
            QByteArray name;
            bool nil = false;
            qint64 version = 0;
            if (next < 0 || !byte(&head) || !sharedString(head, &name, &nil) || nil ||
                !integer(&version)) {
                return false;
            }
            m_entries[size_t(next)].name = name;
        } else if (head != TagNil) {
            if (!reference(head, Entry::Class, &next) || next >= chainStart) {
                return false;
            }
        }
        if (previous >= 0) {
            // Links the class from the previous round to the one just found; nil gives -1, which
            // ends the walk in object().
            m_entries[size_t(previous)].superclass = next;
        } else {
            *first = next;
        }
        if (head != TagNew) {
            return true;
        }
        previous = next;
        if (!byte(&head)) {
            return false;
        }
    }
}

bool TypedStream::objectValue(int head, int* entry) {
    *entry = -1;
    if (head == TagNil) {
        return true;
    }
    if (head != TagNew) {
        // May name an object that is still being read, which is how an object can refer back to
        // its owner without endless recursion.
        return reference(head, Entry::Object, entry);
    }
    // The object takes its number before its class is read.
    const int index = addEntry(Entry::Object);
    int objectClass = -1;
    if (index < 0 || ++m_depth > MaxDepth || !byte(&head) || !classChain(head, &objectClass) ||
        objectClass < 0) {
        return false;
    }
    m_entries[size_t(index)].objectClass = objectClass;
    for (;;) {
        if (!byte(&head)) {
            return false;
        }
        if (head == TagEnd) {
            break;
        }
        if (!group(head, index)) {
            // Values go to this object's own entry, so those of nested objects do not mix with
            // them.
            return false;
        }
    }
    // Set only after the end tag; object() refuses entries without it.
    m_entries[size_t(index)].complete = true;
    --m_depth;
    *entry = index;
    return true;
}

// A new C string fills two tables: an entry in m_entries, and its text through sharedString(),
// which may itself refer to an earlier string. Nil succeeds and leaves the bytes as they were.
bool TypedStream::cString(int head, Value* value) {
    if (head == TagNil) {
        return true;
    }
    if (head != TagNew) {
        int entry = -1;
        if (!reference(head, Entry::CString, &entry)) {
            return false;
        }
        value->bytes = m_entries[size_t(entry)].name;
        return true;
    }
    const int entry = addEntry(Entry::CString);
    bool nil = false;
    if (entry < 0 || !byte(&head) || !sharedString(head, &value->bytes, &nil) || nil) {
        return false;
    }
    m_entries[size_t(entry)].name = value->bytes;
    return true;
}

bool TypedStream::store(int owner, Value value) {
    // One count for the whole stream, not one per object. A negative owner means the top level.
    if (++m_values > MaxValues) {
        return false;
    }
    (owner < 0 ? m_topLevel : m_entries[size_t(owner)].values).push_back(std::move(value));
    return true;
}

// One value of the type at *pos (read == false only checks and skips the type).
bool TypedStream::typed(const QByteArray& type, qsizetype* pos, int owner, int depth, bool read) {
    // Types nest inside objects: one bound for both keeps the recursion shallow.
    if (*pos >= type.size() || depth + m_depth > MaxDepth) {
        return false;
    }
    Value value;
    value.type = type.at((*pos)++);
    int head = 0;
    switch (value.type) {
        case 'c':
        case 'C':
        case 'B':
            if (read && !byte(&head)) {
                return false;
            }
            // Byte 0xFF is -1 as 'c' but 255 as 'C' or 'B'.
            value.integer = value.type == 'c' ? head : static_cast<unsigned char>(head);
            break;
        case 's':
        case 'S':
        case 'i':
        case 'I':
        case 'l':
        case 'L':
        case 'q':
        case 'Q':
            if (read && !integer(&value.integer)) {
                return false;
            }
            // Integers are stored signed, so unsigned types are cut back to their width: a stored
            // -1 becomes 65535 for 'S' and 4294967295 for 'I' or 'L'.
            if (value.type == 'S') {
                value.integer &= 0xffff;
            } else if (value.type == 'I' || value.type == 'L') {
                value.integer &= 0xffffffff;
            }
            break;
        case 'f':
        case 'd':
            // A real, or a whole real written as an integer; its value is not kept.
            if (read &&
                (!byte(&head) || (head == TagReal ? !bytes(value.type == 'f' ? 4 : 8, &value.bytes)
                                                  : !integerAfter(head, &value.integer)))) {
                return false;
            }
            break;
        case '+':
            // A length, then that many raw bytes; bytes() refuses a negative length.
            if (read && (!integer(&value.integer) || !bytes(value.integer, &value.bytes))) {
                return false;
            }
            break;
        case '*':
            if (read && (!byte(&head) || !cString(head, &value))) {
                return false;
            }
            break;
        case '@':
            if (read && (!byte(&head) || !objectValue(head, &value.entry))) {
                return false;
            }
            break;
        case '#':
            if (read && (!byte(&head) || !classChain(head, &value.entry))) {
                return false;
            }
            break;
        case ':': {
            bool nil = false;
            if (read && (!byte(&head) || !sharedString(head, &value.bytes, &nil))) {
                return false;
            }
            break;
        }
        case '[': {
            qint64 count = 0;
            const qsizetype digits = *pos;
            while (*pos < type.size() && type.at(*pos) >= '0' && type.at(*pos) <= '9') {
                count = count * 10 + (type.at((*pos)++) - '0');
                // Checked after every digit, so a long run of digits cannot overflow count.
                if (count > MaxValues) {
                    return false;
                }
            }
            const qsizetype element = *pos;
            // A pass without reading moves *pos past the element type and checks it even when the
            // count is 0. For "[4i]" element is 2 and *pos ends on the bracket; the loop then
            // starts four times from element. Each item is stored separately, with no value for
            // the array itself.
            if (element == digits || !typed(type, pos, owner, depth + 1, false)) {
                return false;
            }
            for (qint64 i = 0; read && i < count; ++i) {
                qsizetype at = element;
                if (!typed(type, &at, owner, depth + 1, true)) {
                    return false;
                }
            }
            return *pos < type.size() && type.at((*pos)++) == ']';
        }
        case '{': {
            // The name before the equals sign is skipped, and a struct with no fields is refused.
            // Fields are stored one by one with the owner, so "{name=ii}" adds two integers and no
            // value for the struct.
            const qsizetype equals = type.indexOf('=', *pos);
            if (equals < 0 || equals + 1 >= type.size() || type.at(equals + 1) == '}') {
                return false;
            }
            *pos = equals + 1;
            while (*pos < type.size() && type.at(*pos) != '}') {
                if (!typed(type, pos, owner, depth + 1, read)) {
                    return false;
                }
            }
            return *pos < type.size() && type.at((*pos)++) == '}';
        }
        default:
            return false;
    }
    return !read || store(owner, std::move(value));
}

bool TypedStream::group(int head, int owner) {
    QByteArray type;
    bool nil = false;
    if (!sharedString(head, &type, &nil) || nil || type.isEmpty()) {
        return false;
    }
    // One type string can describe several values: "i@" reads an integer and then an object.
    // typed() moves pos past each type.
    for (qsizetype pos = 0; pos < type.size();) {
        if (!typed(type, &pos, owner, 0, true)) {
            return false;
        }
    }
    return true;
}

bool TypedStream::readRoot(int* root) {
    QByteArray signature;
    int version = 0;
    int length = 0;
    if (!byte(&version) || version != 4 || !byte(&length) || length != 11 ||
        !bytes(length, &signature)) {
        return false;
    }
    // The spelling of the signature gives the byte order, which must be set before the first
    // multi-byte integer is read.
    if (signature == "typedstream") {
        m_bigEndian = true;
    } else if (signature != "streamtyped") {
        return false;
    }
    qint64 systemVersion = 0;
    int head = 0;
    // Owner -1 collects the values in m_topLevel, which must end up holding exactly one object.
    // That object may be nil, which leaves *root at -1.
    if (!integer(&systemVersion) || !byte(&head) || !group(head, -1) || m_topLevel.size() != 1 ||
        m_topLevel.front().type != '@') {
        return false;
    }
    *root = m_topLevel.front().entry;
    return true;
}

const Entry* TypedStream::object(int entry, const char* kindOf) const {
    if (entry < 0 || size_t(entry) >= m_entries.size()) {
        return nullptr;
    }
    const Entry& found = m_entries[size_t(entry)];
    if (found.kind != Entry::Object || !found.complete) {
        return nullptr;
    }
    // Walks from the object's own class up through its superclasses, so an instance of a subclass
    // matches as well. The rule in classChain() that a chain may refer only to classes read before
    // it lets this loop end.
    for (int c = found.objectClass; c >= 0; c = m_entries[size_t(c)].superclass) {
        if (m_entries[size_t(c)].name == kindOf) {
            return &found;
        }
    }
    return nullptr;
}
