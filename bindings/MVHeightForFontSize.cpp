#include "bindings/MVHeightForFontSize.h"

#include "platform/core/ValueReading.h"

#include <cmath>
#include <limits>

LUMENSWAP_VALUE_TRANSFORMER_CLASS(MVHeightForFontSize)

namespace {
// Toward zero; out-of-range heights saturate and NaN gives 0 rather than an undefined cast.
int truncated(float height) {
    if (std::isnan(height)) {
        return 0;
    }
    if (height >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (height <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(height);
}
}  // namespace

QVariant MVHeightForFontSize::transformedValue(const QVariant& value) const {
    if (!value.isValid()) {
        return {};
    }
    // Each step rounds to single precision: 10 must give 16, which double arithmetic misses.
    const float product = ValueReading::floatValue(value) * 1.4f;
    const float height = product + 2.0f;
    return QVariant(truncated(height));
}
