#include "bindings/RandomInteger.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {
bool seeded = false;
}  // namespace

qint64 randomIntegerInRange(qint64 lowest, qint64 highest) {
    if (!seeded) {
        srandom(static_cast<unsigned>(time(nullptr)));
        seeded = true;
    }
    const uint64_t x = static_cast<uint64_t>(random());
    // The caller's error would divide by zero (an empty range) or wrap: answer the lowest.
    if (highest < lowest) {
        return lowest;
    }
    // Unsigned, so the whole 64-bit range (size 2^64, wrapping to 0) cannot overflow.
    const uint64_t size = static_cast<uint64_t>(highest) - static_cast<uint64_t>(lowest) + 1;
    const uint64_t offset = size == 0 ? x : x % size;
    return static_cast<qint64>(static_cast<uint64_t>(lowest) + offset);
}
