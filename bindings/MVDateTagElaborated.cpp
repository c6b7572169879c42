/*
 * Fills in date tags by running one replacement per tag over the whole text.
 */
#include "bindings/MVDateTagElaborated.h"

#include "bindings/DateComponents.h"

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVDateTagElaborated)

namespace {
// Pads to two digits: month 3 gives "03", and year 2005 % 100 gives "05".
QString twoDigits(qint64 value) {
    return QString::asprintf("%02li", long(value));
}
}  // namespace

QVariant MVDateTagElaborated::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return QVariant(QStringLiteral(""));
    }
    QString text = value.toString();
    // Taken once before the replacements, so that all tags describe the same moment even when a
    // minute or day ends meanwhile.
    const DateComponents now = DateComponents::now();
    // Literal and case-sensitive, in this order; digits cannot form a new tag.
    text.replace(QStringLiteral("<yy>"), twoDigits(now.year % 100));
    text.replace(QStringLiteral("<YY>"), QString::asprintf("%li", long(now.year)));
    text.replace(QStringLiteral("<mm>"), twoDigits(now.month));
    text.replace(QStringLiteral("<dd>"), twoDigits(now.day));
    text.replace(QStringLiteral("<hh>"), twoDigits(now.hour));
    text.replace(QStringLiteral("<ii>"), twoDigits(now.minute));
    text.replace(QStringLiteral("<ss>"), twoDigits(now.second));
    // A value with no string form leaves the text null; the result is still a string.
    return QVariant(text.isNull() ? QStringLiteral("") : text);
}
