#include "platform/plist/PropertyList.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Any input: no crash, no unbounded work. A list that reads must also survive a trip through
// the writer: its XML reads back and writes out identically.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QVariant value = PropertyList::read(input);
    if (!value.isValid())
        return 0;
    const QByteArray xml = PropertyList::writeXml(value);
    if (xml.isNull()) {
        // Binary strings may hold characters XML cannot carry; what XML gave us it can.
        if (!input.startsWith("bplist")) {
            std::fprintf(stderr, "read from XML but cannot be written\n");
            std::abort();
        }
        return 0;
    }
    const QVariant again = PropertyList::read(xml);
    if (!again.isValid() || PropertyList::writeXml(again) != xml) {
        std::fprintf(stderr, "written XML does not read back the same\n");
        std::abort();
    }
    return 0;
}
