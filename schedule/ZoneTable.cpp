#include "schedule/ZoneTable.h"

#include <QFile>
#include <QList>
#include <QSet>

#include <algorithm>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digits(const QByteArray& text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "±DDMM" or "±DDMMSS" (three degree digits for a longitude) in degrees; nullopt when
// malformed or beyond `limit`.
std::optional<double> coordinate(const QByteArray& text, qsizetype degreeDigits, int limit) {
    const qsizetype length = text.size() - 1;
    if ((length != degreeDigits + 2 && length != degreeDigits + 4) ||
        (text[0] != '+' && text[0] != '-') || !std::all_of(text.begin() + 1, text.end(), isDigit)) {
        return std::nullopt;
    }
    const int degrees = digits(text, 1, degreeDigits);
    const int minutes = digits(text, 1 + degreeDigits, 2);
    const int seconds = length == degreeDigits + 4 ? digits(text, 3 + degreeDigits, 2) : 0;
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    if (minutes > 59 || seconds > 59 || value > limit) {
        return std::nullopt;
    }
    return text[0] == '-' ? -value : value;
}

// Country codes as "DE" or "DE,DK,NO": two capital letters each.
bool isCountryCodes(const QByteArray& text) {
    if (text.size() % 3 != 2) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool letter = text[i] >= 'A' && text[i] <= 'Z';
        if (i % 3 == 2 ? text[i] != ',' : !letter) {
            return false;
        }
    }
    return true;
}

// A zone name as tzdata spells them: "America/Argentina/Buenos_Aires", "Etc/GMT+5".
bool isZoneName(const QByteArray& text) {
    if (text.isEmpty() || text.front() == '/' || text.back() == '/' || text.contains("//")) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '/' ||
               c == '_' || c == '-' || c == '+';
    });
}

// One line: country codes, coordinates, zone, and an optional comment, separated by tabs.
std::optional<ZoneLocation> parseLine(QByteArray line) {
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    if (line.isEmpty() || line.front() == '#') {
        return std::nullopt;
    }
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() < 3 || fields.size() > 4 || !isCountryCodes(fields[0]) ||
        !isZoneName(fields[2])) {
        return std::nullopt;
    }
    // ±DDMM±DDDMM, or ±DDMMSS±DDDMMSS.
    const QByteArray& position = fields[1];
    const qsizetype split = position.size() == 11 ? 5 : position.size() == 15 ? 7 : 0;
    if (split == 0) {
        return std::nullopt;
    }
    const std::optional<double> latitude = coordinate(position.first(split), 2, 90);
    const std::optional<double> longitude = coordinate(position.sliced(split), 3, 180);
    if (!latitude || !longitude) {
        return std::nullopt;
    }
    ZoneLocation location;
    location.zone = QString::fromLatin1(fields[2]);
    location.city = location.zone.section(u'/', -1).replace(u'_', u' ');
    location.countryCodes = QString::fromLatin1(fields[0]);
    location.latitude = *latitude;
    location.longitude = *longitude;
    return location;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

ZoneTable ZoneTable::load(const QString& directory) {
    QString folder = directory.isEmpty() ? qEnvironmentVariable("TZDIR") : directory;
    if (folder.isEmpty()) {
        folder = QStringLiteral("/usr/share/zoneinfo");
    }
    return parse(contents(folder + QStringLiteral("/zone.tab")),
                 contents(folder + QStringLiteral("/zone1970.tab")));
}

ZoneTable ZoneTable::parse(const QByteArray& zoneTab, const QByteArray& zone1970Tab) {
    ZoneTable table;
    QSet<QString> seen;
    // zone.tab first, so that its entry is the one kept.
    for (const QByteArray* text : {&zoneTab, &zone1970Tab}) {
        for (const QByteArray& line : text->split('\n')) {
            std::optional<ZoneLocation> location = parseLine(line);
            if (location && !seen.contains(location->zone)) {
                seen.insert(location->zone);
                table.m_entries.push_back(std::move(*location));
            }
        }
    }
    std::sort(table.m_entries.begin(), table.m_entries.end(),
              [](const ZoneLocation& a, const ZoneLocation& b) {
                  const int byCity = a.city.compare(b.city, Qt::CaseInsensitive);
                  return byCity != 0 ? byCity < 0 : a.zone < b.zone;
              });
    return table;
}

std::optional<ZoneLocation> ZoneTable::find(const QString& zone) const {
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(),
                     [&zone](const ZoneLocation& entry) { return entry.zone == zone; });
    if (found == m_entries.end()) {
        return std::nullopt;
    }
    return *found;
}
