#pragma once

#include <QVariant>

#include <cstdint>

// Readings of a number or string value the way the desktop framework's value classes
// read them (intValue, shortValue, longValue, boolValue, floatValue). An invalid
// QVariant (nil) reads as zero or false. Strings are read without regard to locale.
namespace ValueReading {

bool isNumber(const QVariant& value);
bool isString(const QVariant& value);

int32_t intValue(const QVariant& value);
int16_t shortValue(const QVariant& value);
int64_t longValue(const QVariant& value);
bool boolValue(const QVariant& value);
float floatValue(const QVariant& value);

// count: the elements of an array, list or dictionary; 0 for anything else.
qsizetype count(const QVariant& value);
// isEqual: numbers (Booleans included) equal by value whatever their kind, strings unit by
// unit, other values when of one type and equal. A number never equals a string.
bool isEqual(const QVariant& a, const QVariant& b);
// containsObject: membership by isEqual.
bool containsObject(const QVariantList& collection, const QVariant& value);

// The string readings on their own, for callers that hold a QString.
int32_t intValue(const QString& text);
int64_t longValue(const QString& text);
bool boolValue(const QString& text);
float floatValue(const QString& text);

}  // namespace ValueReading
