#include "platform/appearance/KdeGlobals.h"

#include "platform/core/SafeFile.h"

#include <QList>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace {

const QByteArray kGroup("[Colors:Window]");
const QByteArray kKey("BackgroundNormal");
// kdeglobals holds a few KiB of colours and fonts.
constexpr qint64 kMaxKdeglobalsBytes = 4 << 20;

// The raw value of the key; null when the file has no such key. The last one wins, as in
// KConfig.
QByteArray windowBackground(const QByteArray& text) {
    QByteArray found;
    bool inGroup = false;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == kGroup;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inGroup && equals > 0 && line.left(equals).trimmed() == kKey) {
            found = line.mid(equals + 1).trimmed();
            if (found.isNull()) {
                found = QByteArray("");
            }
        }
    }
    return found;
}

}  // namespace

namespace KdeGlobals {

std::optional<bool> isDark(const QByteArray& kdeglobals) {
    const QByteArray value = windowBackground(kdeglobals);
    if (value.isNull()) {
        return false;
    }
    const QList<QByteArray> parts = value.split(',');
    if (parts.size() != 3 && parts.size() != 4) {
        return std::nullopt;
    }
    int rgb[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int component = parts[i].trimmed().toInt(&ok);
        if (!ok || component < 0 || component > 255) {
            return std::nullopt;
        }
        if (i < 3) {
            rgb[i] = component;
        }
    }
    // The toolkit's grey of a colour (qGray): (11 r + 16 g + 5 b) / 32.
    return (rgb[0] * 11 + rgb[1] * 16 + rgb[2] * 5) / 32 < 192;
}

std::optional<bool> isDark() {
    const QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation,
                                                        QStringLiteral("kdeglobals"));
    for (const QString& path : files) {
        const SafeFile::ReadResult read = SafeFile::readRegularFile(path, kMaxKdeglobalsBytes);
        if (!read.ok()) {
            continue;
        }
        const QByteArray& text = read.data;
        if (!windowBackground(text).isNull()) {
            return isDark(text);
        }
    }
    return false;
}

}  // namespace KdeGlobals
