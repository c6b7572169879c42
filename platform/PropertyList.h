#pragma once

#include <QByteArray>
#include <QVariant>

// Reads and writes property lists as QVariant trees: dictionary QVariantMap, array
// QVariantList, string QString, integer qlonglong (qulonglong above LLONG_MAX), real double,
// Boolean bool, date QDateTime (UTC), data QByteArray. The input may be hostile: anything
// malformed or beyond the limits in PropertyListLimits.h reads as an invalid QVariant.
class PropertyList {
public:
    // XML, or binary when the data starts with "bplist00".
    static QVariant read(const QByteArray& data);
    // A null QByteArray when the value holds something a property list cannot.
    static QByteArray writeXml(const QVariant& value);
};
