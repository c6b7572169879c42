#pragma once

#include <QtGlobal>

// Every bound the property-list reader and writer enforce, in one place. Our own lists
// (settings, release information, bookmarks) are a few KiB; these leave ample room.
namespace PropertyListLimits {

// Larger input is refused before parsing.
constexpr qsizetype MaxInputBytes = 8 * 1024 * 1024;

// Containers nested deeper than this are refused (reading and writing).
constexpr int MaxDepth = 512;

// Values (containers, keys and leaves) the result may stand for. Binary lists share
// objects, so this counts every reference as the full subtree it names.
constexpr qint64 MaxNodes = 1'000'000;

// String units and data bytes the result may stand for, counted the same way, so a few
// shared large strings cannot stand for gigabytes once the result is written out.
constexpr qint64 MaxPayloadBytes = 64 * 1024 * 1024;

}  // namespace PropertyListLimits
