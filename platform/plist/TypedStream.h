#pragma once

#include <QByteArray>

#include <vector>

namespace TypedStreamParts {

struct Value {
    char type = 0;  // the type code it was read under
    qint64 integer = 0;
    QByteArray bytes;  // of '+' and '*'
    int entry = -1;    // of '@' and '#': an object-table entry, -1 for nil
};

// One entry of the object table: an object, a class or a C string.
struct Entry {
    enum Kind { Object, Class, CString } kind = Object;
    QByteArray name;      // a class's name, a C string's bytes
    int superclass = -1;  // of a class
    int objectClass = -1;
    bool complete = false;      // an object whose end has been read
    std::vector<Value> values;  // an object's contents, flattened in order
};

}  // namespace TypedStreamParts

// The typedstream format of non-keyed archives read into a table, without interpreting any
// class: each object keeps its class and its contents as a flat list of typed values. Every
// read checks bounds and the limits of TypedStreamLimits.h; after a failed read the table is
// not to be used.
class TypedStream {
public:
    using Value = TypedStreamParts::Value;
    using Entry = TypedStreamParts::Entry;

    explicit TypedStream(const QByteArray& data) : m_data(data) {}

    // The header, then the first group, which must be one object. Whatever follows is not read.
    bool readRoot(int* root);

    // A complete object whose class, or one of its superclasses, is named kindOf.
    const Entry* object(int entry, const char* kindOf) const;

private:
    bool byte(int* head);
    bool integerAfter(int head, qint64* value);
    bool integer(qint64* value) {
        int head = 0;
        return byte(&head) && integerAfter(head, value);
    }
    bool bytes(qint64 length, QByteArray* out);
    bool sharedString(int head, QByteArray* out, bool* nil);
    bool reference(int head, Entry::Kind kind, int* entry);
    int addEntry(Entry::Kind kind);
    bool classChain(int head, int* first);
    bool objectValue(int head, int* entry);
    bool cString(int head, Value* value);
    bool typed(const QByteArray& type, qsizetype* pos, int owner, int depth, bool read);
    bool group(int head, int owner);
    bool store(int owner, Value value);

    const QByteArray& m_data;
    qsizetype m_pos = 0;
    bool m_bigEndian = false;
    std::vector<QByteArray> m_shared;
    std::vector<Entry> m_entries;
    std::vector<Value> m_topLevel;
    qint64 m_values = 0;
    int m_depth = 0;
};
