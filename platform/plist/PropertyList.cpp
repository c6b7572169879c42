#include "platform/plist/PropertyList.h"

#include "platform/plist/PropertyListFormats.h"
#include "platform/plist/PropertyListLimits.h"

#include <QString>

QVariant PropertyList::read(const QByteArray& data) {
    if (data.isEmpty() || data.size() > PropertyListLimits::MaxInputBytes)
        return {};
    if (data.startsWith("bplist"))
        return PropertyListFormats::readBinary(data);
    return PropertyListFormats::readXml(data);
}

QByteArray PropertyList::writeXml(const QVariant& value) {
    return PropertyListFormats::writeXml(value);
}

bool PropertyListFormats::hasForbiddenUnits(const QString& text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == 0)
            return true;
        if (c.isHighSurrogate()) {
            if (i + 1 >= n || !text.at(i + 1).isLowSurrogate())
                return true;
            ++i;
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}
