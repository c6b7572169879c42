#pragma once

#include <QtGlobal>

// lowest + (random() mod (highest - lowest + 1)) from the C library's generator, seeded with
// the time in whole seconds on the first call. Not uniform; never above lowest + 2^31 - 1.
// A range with highest below lowest gives lowest.
qint64 randomIntegerInRange(qint64 lowest, qint64 highest);
