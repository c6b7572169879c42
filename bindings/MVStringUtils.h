#pragma once

#include <QString>
#include <QVariantMap>

// Text helpers of the framework: identifiers and time stamps, trimming and cleaning, and
// fitting a text into a width. Lengths and indexes are UTF-16 units.
class MVStringUtils {
public:
    // The key of the QFont in trimStringToFit's attributes; without one the application's
    // default font measures the text.
    static constexpr char fontAttributeName[] = "font";

    // 36 characters, upper-case hexadecimal in groups 8-4-4-4-12.
    static QString createUUIDString();
    static QString uniqueUUIDString();

    // The units of the text that occur in acceptingOnlyChars, in order.
    static QString trimString(const QString& text, const QString& acceptingOnlyChars);
    // The whole text when it fits pixelLenght; else the text cut unit by unit and ended in
    // "..", keeping at least one unit of its own.
    static QString trimStringToFit(const QString& text, int pixelLenght,
                                   const QVariantMap& withAttributes);

    // Local time as yyyyMMddhhmmss.
    static QString uniqueTimeString();
    // uniqueTimeString followed by a random number of at least five digits.
    static QString uniqueTimeRandString();
    // 0 for a time string other than the last one given, then 1, 2, … while it repeats.
    static QString getNewSerialForTimeString(const QString& timeString);
    static QString uniqueTimeSerialString();

    // The text without any character (code point) that inSet holds.
    static QString stringByRemovingCharacters(const QString& text, const QString& inSet);
    // Skips leading tabs and space separators; nil when nothing is left.
    static QString removeInitialSpaces(const QString& text);
    // Removes U+0020 (only) from both ends.
    static QString trimLateralSpace(const QString& text);
    static QString removeLateralSpace(const QString& text);
    // False for nil; else whether anything but U+0020 is left after trimming the ends.
    static bool spaceTrimmedNotEmpy(const QString& text);
    // Removes double quotes from both ends.
    static QString trimLateralQuote(const QString& text);
    // Removes every line feed and carriage return.
    static QString stripNewLines(const QString& text);
    // Zeros in front up to totalLen units; never shortens.
    static QString addLeading0(const QString& text, qint64 totalLen);
};
