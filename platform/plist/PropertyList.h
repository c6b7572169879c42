#pragma once

#include <QByteArray>
#include <QVariant>

// Reads and writes property lists as QVariant trees: dictionary QVariantMap, array
// QVariantList, string QString, integer qlonglong (qulonglong above LLONG_MAX), real double,
// Boolean bool, date QDateTime (UTC), data QByteArray.
//
// The input may be hostile, so reading is strict and anything doubtful makes the whole list
// an invalid QVariant: a duplicate dictionary key, a string holding NUL or a lone surrogate,
// an integer that is not plain decimal (white space around it is allowed) or does not fit
// 64 bits, an entity declared in the DTD, anything after the value; in binary lists also
// UIDs, sets, null, non-ASCII bytes in ASCII strings, dates outside the years 1 to 9999,
// and objects or references outside the object table. Limits: PropertyListLimits.h.
class PropertyList {
public:
    // XML, or binary when the data starts with "bplist00".
    static QVariant read(const QByteArray& data);
    // A null QByteArray when the value holds something a property list cannot (an invalid
    // QVariant, another type, a string with characters XML cannot carry).
    static QByteArray writeXml(const QVariant& value);
};
