#include "platform/appearance/ColorScheme.h"

namespace ColorScheme {

namespace {
const QLatin1String kPreferDark("prefer-dark");
const QLatin1String kDefault("default");
}  // namespace

std::optional<GSettingsKey> open() {
    return GSettingsKey::open(kSchema, kKey);
}

bool isDark(const QString& value) {
    return value == kPreferDark;
}

QString valueFor(const QString& current, bool dark) {
    if (dark) {
        return kPreferDark;
    }
    return isDark(current) ? QString(kDefault) : current;
}

Appearance::Reading reading(const char* schemaId, const char* key) {
    const std::optional<GSettingsKey> setting = GSettingsKey::open(schemaId, key);
    return {QStringLiteral("%1 %2").arg(QLatin1String(schemaId), QLatin1String(key)),
            setting ? QStringLiteral("'%1'").arg(setting->value())
                    : QStringLiteral("(schema or key not installed)")};
}

}  // namespace ColorScheme
