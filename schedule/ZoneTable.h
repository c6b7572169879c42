#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The system's table of time zones and their principal places (tzdata's zone.tab and
// zone1970.tab), read at run time: where a zone lies, and places a user can pick.
struct ZoneLocation {
    QString zone;          // "Europe/Berlin"
    QString city;          // "Berlin": the zone's last part, '_' read as a space
    QString countryCodes;  // "DE" or "DE,DK,NO,SE,SJ"
    double latitude = 0;   // degrees north
    double longitude = 0;  // degrees east
};

class ZoneTable {
public:
    // Reads zone.tab and zone1970.tab from `directory` (default: $TZDIR, else
    // /usr/share/zoneinfo). Missing or unreadable files give an empty table.
    static ZoneTable load(const QString& directory = {});
    // The same from the files' contents. Malformed lines are skipped; a zone listed in both
    // keeps zone.tab's entry (one country each, so the zone's own place).
    static ZoneTable parse(const QByteArray& zoneTab, const QByteArray& zone1970Tab);

    std::optional<ZoneLocation> find(const QString& zone) const;
    // Every zone once, sorted by city for a picker.
    const std::vector<ZoneLocation>& all() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    std::vector<ZoneLocation> m_entries;
};
