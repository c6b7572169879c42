#include "schedule/ZoneTable.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

// zone.tab and zone1970.tab are the system's files: any text gives a table without a crash,
// each zone once, sorted by city, every entry within the globe and found by its zone. The
// input up to its first form feed is zone.tab, the rest zone1970.tab.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\f');
    const QByteArray zoneTab = split < 0 ? input : input.first(split);
    const QByteArray zone1970Tab = split < 0 ? QByteArray() : input.sliced(split + 1);

    const ZoneTable table = ZoneTable::parse(zoneTab, zone1970Tab);
    const std::vector<ZoneLocation>& entries = table.all();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ZoneLocation& entry = entries[i];
        if (!(entry.latitude >= -90 && entry.latitude <= 90) ||
            !(entry.longitude >= -180 && entry.longitude <= 180)) {
            fail("an entry off the globe");
        }
        if (entry.zone.isEmpty() || entry.city.isEmpty() || entry.countryCodes.isEmpty()) {
            fail("an entry without its zone, city or countries");
        }
        const std::optional<ZoneLocation> found = table.find(entry.zone);
        if (!found || found->latitude != entry.latitude || found->city != entry.city) {
            fail("an entry that find() does not give back");
        }
        if (i > 0 && entries[i - 1].city.compare(entry.city, Qt::CaseInsensitive) > 0) {
            fail("entries out of order");
        }
    }
    QStringList zones;
    for (const ZoneLocation& entry : entries) {
        zones << entry.zone;
    }
    if (zones.removeDuplicates() != 0) {
        fail("a zone listed twice");
    }
    return 0;
}
