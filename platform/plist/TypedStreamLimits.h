#pragma once

#include <QtGlobal>

// Every bound the typedstream reader enforces, in one place. An archived rich text in the
// settings is a few KiB; these leave ample room.
namespace TypedStreamLimits {

// Larger input is refused before reading.
constexpr qsizetype MaxInputBytes = 4 * 1024 * 1024;

// Nesting of objects inside objects and of types inside array or structure types, counted
// together.
constexpr int MaxDepth = 64;

// Entries of the shared-string table, and of the object table (objects, classes and C
// strings), each.
constexpr int MaxTableEntries = 100'000;

// Values read in all (every element of an array counts), which bounds the work an array type
// with a large count can ask for and the memory the values take.
constexpr qint64 MaxValues = 500'000;

}  // namespace TypedStreamLimits
