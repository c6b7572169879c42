/*
 * Builds identifiers and time stamps, and trims, filters and measures text. The time functions
 * build on each other: uniqueTimeString formats one reading of the clock, and the random and
 * serial variants append to it, the latter through a counter that all callers in the process
 * share. Trimming of spaces and quotes goes through trimEnds, while stringByRemovingCharacters
 * works on code points so that surrogate pairs stay whole.
 */
#include "bindings/MVStringUtils.h"

#include "bindings/DateComponents.h"
#include "bindings/RandomInteger.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSet>
#include <QUuid>

namespace {

QString uuidText() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Tabs and the space separators (category Zs); not line breaks.
bool isWhitespace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimEnds(const QString& text, QChar c) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == c) {
        ++begin;
    }
    // Bounded by begin, so a text made only of c ends up empty: for three spaces begin is already
    // 3 and this loop does not run.
    while (end > begin && text.at(end - 1) == c) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// The code point at i (a lone surrogate stands for itself) and how many units it takes.
char32_t codePointAt(const QString& text, qsizetype i, qsizetype* units) {
    const QChar c = text.at(i);
    // U+1F600, stored as D83D DE00, comes back as one code point with units 2. The length test
    // covers a high surrogate in last place.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

// The sequence state of getNewSerialForTimeString: process-wide, never reset.
QString lastTimeString = QStringLiteral("");
qint64 timeSerial = 0;

}  // namespace

QString MVStringUtils::createUUIDString() {
    return uuidText();
}

QString MVStringUtils::uniqueUUIDString() {
    return uuidText();
}

QString MVStringUtils::trimString(const QString& text, const QString& acceptingOnlyChars) {
    // Empty but not null, so a text without any accepted unit gives the empty string and not nil.
    QString kept(0, QChar());
    for (const QChar c : text) {
        if (acceptingOnlyChars.contains(c)) {
            kept.append(c);
        }
    }
    return kept;
}

QString MVStringUtils::trimStringToFit(const QString& text, int pixelLenght,
                                       const QVariantMap& withAttributes) {
    const QVariant font = withAttributes.value(QString::fromLatin1(fontAttributeName));
    const QFontMetricsF metrics(font.metaType().id() == QMetaType::QFont ? font.value<QFont>()
                                                                         : QFont());
    const double limit = pixelLenght;
    const QString dots = QStringLiteral("..");
    QString m = text.isNull() ? QStringLiteral("") : text;
    // Measured without the dots, so a text that just fits is returned unchanged even if the dots
    // would have made it too wide.
    if (limit >= metrics.horizontalAdvance(m)) {
        return m;
    }
    QString c = m + dots;
    while (metrics.horizontalAdvance(c) > limit) {
        // Stops at one remaining unit, so with a very small limit the result can be wider than
        // pixelLenght.
        if (m.size() < 2) {
            break;
        }
        m.chop(1);
        c = m + dots;
    }
    return m + dots;
}

QString MVStringUtils::uniqueTimeString() {
    const DateComponents now = DateComponents::now();
    // The zero padding keeps the fields aligned: 5 March 2024, 07:08:09 gives 20240305070809.
    return QString::asprintf("%li%02li%02li%02li%02li%02li", long(now.year), long(now.month),
                             long(now.day), long(now.hour), long(now.minute), long(now.second));
}

QString MVStringUtils::uniqueTimeRandString() {
    // Five digits is a minimum: 42 is appended as 00042, larger numbers in full, so the length of
    // the result varies.
    return uniqueTimeString() +
           QString::asprintf("%05li", long(randomIntegerInRange(1, 32000000000000)));
}

QString MVStringUtils::getNewSerialForTimeString(const QString& timeString) {
    // Unit by unit, and nil equals nothing (not even the empty string).
    const bool same =
        !timeString.isNull() && !lastTimeString.isNull() && timeString == lastTimeString;
    // Only the previous string is remembered: "a", "a", "b", "a" give 0, 1, 0, 0.
    timeSerial = same ? timeSerial + 1 : 0;
    lastTimeString = timeString;
    return QString::asprintf("%li", long(timeSerial));
}

QString MVStringUtils::uniqueTimeSerialString() {
    // Read once, so the serial is counted for the very stamp it is appended to; a second reading
    // could fall in the next second.
    const QString t = uniqueTimeString();
    return t + getNewSerialForTimeString(t);
}

QString MVStringUtils::stringByRemovingCharacters(const QString& text, const QString& inSet) {
    QSet<char32_t> removed;
    qsizetype units = 0;
    // Advances by the units codePointAt has just reported, so a surrogate pair enters the set as
    // one character and its halves are not matched on their own.
    for (qsizetype i = 0; i < inSet.size(); i += units) {
        removed.insert(codePointAt(inSet, i, &units));
    }
    QString kept(0, QChar());
    for (qsizetype i = 0; i < text.size(); i += units) {
        if (!removed.contains(codePointAt(text, i, &units))) {
            kept.append(text.mid(i, units));
        }
    }
    return kept;
}

QString MVStringUtils::removeInitialSpaces(const QString& text) {
    qsizetype i = 0;
    // A line break ends the run: a tab, a line feed and "x" keep the line feed and "x".
    while (i < text.size() && isWhitespace(text.at(i))) {
        ++i;
    }
    return i < text.size() ? text.mid(i) : QString();
}

QString MVStringUtils::trimLateralSpace(const QString& text) {
    return trimEnds(text, u' ');
}

QString MVStringUtils::removeLateralSpace(const QString& text) {
    return trimLateralSpace(text);
}

bool MVStringUtils::spaceTrimmedNotEmpy(const QString& text) {
    return !text.isNull() && !trimLateralSpace(text).isEmpty();
}

QString MVStringUtils::trimLateralQuote(const QString& text) {
    return trimEnds(text, u'"');
}

QString MVStringUtils::stripNewLines(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\n\r"), QString());
    result.replace(QStringLiteral("\n"), QString());
    result.replace(QStringLiteral("\r"), QString());
    return result;
}

QString MVStringUtils::addLeading0(const QString& text, qint64 totalLen) {
    // Compared before subtracting: the difference would overflow for the most negative total.
    if (totalLen <= text.size()) {
        return text;
    }
    // "7" with a total of 3 gets 3 - 1 = 2 zeros and becomes "007". A sign gets no special
    // treatment: "-5" with 4 gives "00-5".
    return QString(qsizetype(totalLen - text.size()), u'0') + text;
}
