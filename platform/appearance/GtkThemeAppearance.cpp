#include "platform/appearance/GtkThemeAppearance.h"

#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GtkThemePair.h"

#include <utility>

namespace {

const char kGtkTheme[] = "gtk-theme";

}  // namespace

GtkThemeAppearance::GtkThemeAppearance(QString name, const char* schemaId)
    : m_name(std::move(name)), m_schemaId(schemaId) {}

std::optional<bool> GtkThemeAppearance::isDark() {
    const std::optional<GSettingsKey> theme = GSettingsKey::open(m_schemaId, kGtkTheme);
    return theme ? GtkThemePair::isDark(theme->value()) : std::nullopt;
}

bool GtkThemeAppearance::setDark(bool dark) {
    std::optional<GSettingsKey> theme = GSettingsKey::open(m_schemaId, kGtkTheme);
    if (!theme) {
        return false;
    }
    const QString current = theme->value();
    const std::optional<QString> paired = GtkThemePair::counterpart(current, dark);
    if (!paired) {
        return false;
    }
    return *paired == current || theme->write(*paired);
}
