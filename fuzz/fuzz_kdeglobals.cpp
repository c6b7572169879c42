#include "platform/appearance/KdeGlobals.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// kdeglobals is another program's file: any text gives light, dark or unreadable, the same
// answer twice, without a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (KdeGlobals::isDark(input) != KdeGlobals::isDark(input)) {
        std::fprintf(stderr, "two answers for one file\n");
        std::abort();
    }
    return 0;
}
