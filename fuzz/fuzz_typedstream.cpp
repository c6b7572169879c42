#include "platform/plist/TypedStreamReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Any input: no crash, no unbounded work or allocation. Reading ends with the root object,
// so an archive that reads gives the same text with bytes appended after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = TypedStreamReader::attributedStringText(input);
    if (text.isNull()) {
        return 0;
    }
    const QByteArray longer = input + QByteArray("\x86\x84\x85", 3);
    if (TypedStreamReader::attributedStringText(longer) != text) {
        std::fprintf(stderr, "bytes after the root object changed the text\n");
        std::abort();
    }
    return 0;
}
