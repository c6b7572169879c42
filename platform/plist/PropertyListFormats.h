#pragma once

#include <QByteArray>
#include <QVariant>

class QString;

// The XML and binary halves behind PropertyList; callers use PropertyList.
namespace PropertyListFormats {

QVariant readXml(const QByteArray& data);
QVariant readBinary(const QByteArray& data);
QByteArray writeXml(const QVariant& value);

// Seconds from the Unix epoch to the property-list reference date, 2001-01-01T00:00:00Z.
constexpr qint64 ReferenceDateOffsetSecs = 978307200;

// True when the string holds a NUL or a lone surrogate; such strings are refused.
bool hasForbiddenUnits(const QString& text);

}  // namespace PropertyListFormats
