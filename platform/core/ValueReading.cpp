/*
 * Turns text and QVariants into numbers and Booleans, with zero or false instead of an error for
 * what cannot be read. Text is read from the front, after white space, up to the first character
 * that does not fit. The QVariant readings pass strings on to the text readings, except
 * shortValue, and take integers from numbers through numberAsInteger. The two routes treat range
 * differently: integer text is clamped to the result's type, while a stored number is narrowed to
 * its low bits.
 */
#include "platform/core/ValueReading.h"

#include <QAssociativeIterable>
#include <QSequentialIterable>

#include <charconv>
#include <cmath>
#include <limits>

namespace ValueReading {

namespace {

// Covers the space and all control characters below it, tab, newline and NUL included, but not
// wider Unicode spaces such as U+00A0.
bool isWhiteSpace(QChar c) {
    return c.unicode() < 0x21;
}

int skipWhiteSpace(const QString& text) {
    int i = 0;
    while (i < text.size() && isWhiteSpace(text.at(i))) {
        ++i;
    }
    return i;
}

// Optional sign then decimal digits; clamps to the 64-bit range.
int64_t readInteger(const QString& text, bool* overflowPositive, bool* overflowNegative) {
    int i = skipWhiteSpace(text);
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Accumulate as a negative number so that LLONG_MIN fits.
    int64_t value = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9') {
            break;
        }
        const int digit = c - u'0';
        if (!overflow) {
            // Tests before multiplying, as signed overflow is undefined. The division rounds
            // toward zero, which gives the exact limit: for digit 8 it is -922337203685477580, and
            // that value still passes, reaching exactly the 64-bit minimum.
            if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) {
                overflow = true;
            } else {
                value = value * 10 - digit;
            }
        }
    }
    // The minimum has no positive counterpart, so "9223372036854775808" without a minus becomes
    // the maximum, while "-9223372036854775808" is returned as it is.
    if (overflow || (!negative && value == std::numeric_limits<int64_t>::min())) {
        *overflowPositive = !negative;
        *overflowNegative = negative;
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    *overflowPositive = *overflowNegative = false;
    return negative ? value : -value;
}

// Truncates toward zero and saturates at the 64-bit range; NaN reads as 0.
int64_t truncatedInteger(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    // The bound is 2^63, because the 64-bit maximum itself has no exact double. Casting a value
    // outside the range would be undefined, hence the checks before the cast.
    if (d >= 9223372036854775808.0) {
        return std::numeric_limits<int64_t>::max();
    }
    if (d < -9223372036854775808.0) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(d);
}

bool isFloating(const QVariant& value) {
    const int type = value.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Float;
}

// Number kinds are read through their own type so nothing is lost on the way.
int64_t numberAsInteger(const QVariant& value) {
    if (isFloating(value)) {
        return truncatedInteger(value.toDouble());
    }
    // Values above the signed maximum wrap instead of clamping: 18446744073709551615 becomes -1.
    if (value.metaType().id() == QMetaType::ULongLong) {
        return static_cast<int64_t>(value.toULongLong());
    }
    return value.toLongLong();
}

}  // namespace

// Booleans count as numbers, so they pass through the integer readings as 0 or 1 and can equal a
// number in isEqual.
bool isNumber(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Float:
        case QMetaType::Double:
            return true;
        default:
            return false;
    }
}

bool isString(const QVariant& value) {
    return value.metaType().id() == QMetaType::QString;
}

// Reads at 64 bits first and then clamps, so "4294967297" gives 2147483647 and "12px" gives 12.
int32_t intValue(const QString& text) {
    bool high = false;
    bool low = false;
    const int64_t v = readInteger(text, &high, &low);
    if (v > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}

int64_t longValue(const QString& text) {
    bool high = false;
    bool low = false;
    return readInteger(text, &high, &low);
}

bool boolValue(const QString& text) {
    int i = skipWhiteSpace(text);
    if (i >= text.size()) {
        return false;
    }
    const QChar first = text.at(i);
    // The first letter alone decides, so "Yes" and "tomato" are both true. It must come before any
    // sign: "-Y" is false.
    if (first == u'Y' || first == u'y' || first == u'T' || first == u't') {
        return true;
    }
    if (first == u'+' || first == u'-') {
        ++i;
    }
    while (i < text.size() && text.at(i) == u'0') {
        ++i;
    }
    // After the sign and leading zeros one digit from 1 to 9 is enough: "-007" is true, while "+0"
    // and "0.5" are false.
    return i < text.size() && text.at(i) >= u'1' && text.at(i) <= u'9';
}

float floatValue(const QString& text) {
    int i = skipWhiteSpace(text);
    QByteArray number;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Gathers whatever could belong to a number without checking its order; from_chars then
        // takes the valid front part. "1.5em" is gathered as "1.5e" and read as 1.5.
        if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' ||
            c == u'E') {
            number.append(static_cast<char>(c));
        } else {
            break;
        }
    }
    const char* begin = number.constData();
    const char* end = begin + number.size();
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    // One sign only; from_chars would take a second minus itself.
    if (begin != end && (*begin == '+' || *begin == '-')) {
        return 0.0f;
    }
    double d = 0;
    const auto result = std::from_chars(begin, end, d, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves d alone here: saturate the way strtod does, to zero when
        // the exponent is negative and to infinity otherwise.
        const qsizetype e = number.toLower().indexOf('e');
        // "1e-400" has a minus after the e and becomes 0; "1e400" has none and becomes infinity.
        const bool underflow = e >= 0 && e + 1 < number.size() && number.at(e + 1) == '-';
        d = underflow ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        // No digits to read, as with empty text or a lone sign.
        return 0.0f;
    }
    return static_cast<float>(negative ? -d : d);
}

int32_t intValue(const QVariant& value) {
    if (isString(value)) {
        return intValue(value.toString());
    }
    if (!isNumber(value)) {
        return 0;
    }
    // Keeps the low 32 bits, unlike the text reading: a stored 4294967297 gives 1. Going through
    // the unsigned type makes the cut explicit.
    return static_cast<int32_t>(static_cast<uint32_t>(numberAsInteger(value)));
}

int16_t shortValue(const QVariant& value) {
    if (!isNumber(value)) {
        return 0;
    }
    // The low 16 bits: 70000 gives 4464, which is 70000 - 65536. Strings were already answered
    // with 0 above.
    return static_cast<int16_t>(static_cast<uint16_t>(numberAsInteger(value)));
}

int64_t longValue(const QVariant& value) {
    if (isString(value)) {
        return longValue(value.toString());
    }
    if (!isNumber(value)) {
        return 0;
    }
    return numberAsInteger(value);
}

bool boolValue(const QVariant& value) {
    if (isString(value)) {
        return boolValue(value.toString());
    }
    if (!isNumber(value)) {
        return false;
    }
    // Tested as a double, since truncating first would turn 0.5 into false.
    if (isFloating(value)) {
        return value.toDouble() != 0.0;
    }
    return numberAsInteger(value) != 0;
}

float floatValue(const QVariant& value) {
    if (isString(value)) {
        return floatValue(value.toString());
    }
    if (!isNumber(value)) {
        return 0.0f;
    }
    if (isFloating(value)) {
        // A stored float is returned directly, with no detour through double.
        return value.metaType().id() == QMetaType::Float ? value.value<float>()
                                                         : static_cast<float>(value.toDouble());
    }
    return static_cast<float>(numberAsInteger(value));
}

qsizetype count(const QVariant& value) {
    // Text and bytes can be viewed as sequences too, but they are not collections.
    const int type = value.metaType().id();
    if (!value.isValid() || type == QMetaType::QString || type == QMetaType::QByteArray) {
        return 0;
    }
    // The value is only viewed through the iterable, so registered container types are counted as
    // well as QVariantMap and QVariantList.
    if (value.canView<QAssociativeIterable>()) {
        return value.value<QAssociativeIterable>().size();
    }
    if (value.canView<QSequentialIterable>()) {
        return value.value<QSequentialIterable>().size();
    }
    return 0;
}

bool isEqual(const QVariant& a, const QVariant& b) {
    if (isNumber(a) || isNumber(b)) {
        if (!isNumber(a) || !isNumber(b)) {
            return false;
        }
        // One floating side is enough to compare both as doubles, so 1 equals 1.0 but not 1.5. Two
        // integers are compared as integers, which keeps digits a double would round away.
        if (isFloating(a) || isFloating(b)) {
            return a.toDouble() == b.toDouble();
        }
        return numberAsInteger(a) == numberAsInteger(b);
    }
    // QVariant's own == converts between types ("1" would equal 1); equality here does not.
    return a.metaType() == b.metaType() && a == b;
}

bool containsObject(const QVariantList& collection, const QVariant& value) {
    // A linear search that stops at the first match; a list holding 1 therefore contains true and
    // 1.0, but not "1".
    for (const QVariant& element : collection) {
        if (isEqual(element, value)) {
            return true;
        }
    }
    return false;
}

}  // namespace ValueReading
