#include "platform/appearance/GtkThemeAppearance.h"

#include "platform/appearance/ColorScheme.h"
#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GSettingsWatch.h"
#include "platform/appearance/GtkTheme.h"
#include "platform/appearance/SettingsSwitch.h"
#include "platform/core/Notices.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace {

const char kGtkTheme[] = "gtk-theme";

QString noPartnerText(const QString& theme) {
    return QCoreApplication::translate(
               "GtkThemeAppearance",
               "The GTK theme \u201c%1\u201d %2, so it was left as it is. Only the colour scheme "
               "that applications read through the portal was switched.")
        .arg(theme, GtkTheme::whyUnpaired(theme));
}

}  // namespace

GtkThemeAppearance::GtkThemeAppearance(QString name, const char* schemaId)
    : m_name(std::move(name)), m_schemaId(schemaId) {}

QString GtkThemeAppearance::notInstalled() const {
    return QStringLiteral("The %1 interface settings (%2) are not installed.")
        .arg(m_name, QLatin1String(m_schemaId));
}

std::optional<GSettingsKey>& GtkThemeAppearance::theme() {
    if (!m_opened) {
        m_theme = GSettingsKey::open(m_schemaId, kGtkTheme);
        m_colorScheme = ColorScheme::open();
        m_opened = true;
    }
    return m_theme;
}

std::optional<GSettingsKey>& GtkThemeAppearance::colorScheme() {
    theme();
    return m_colorScheme;
}

std::optional<bool> GtkThemeAppearance::isDark() {
    const std::optional<GSettingsKey>& theme = this->theme();
    if (!theme) {
        fail(notInstalled());
        return std::nullopt;
    }
    if (const std::optional<bool> paired = GtkTheme::isDark(theme->value())) {
        return paired;
    }
    if (const std::optional<GSettingsKey>& colorScheme = this->colorScheme()) {
        return ColorScheme::isDark(colorScheme->value());
    }
    fail(QCoreApplication::translate(
             "GtkThemeAppearance",
             "The GTK theme \u201c%1\u201d %2, and GNOME's colour-scheme setting is "
             "not installed.")
             .arg(theme->value(), GtkTheme::whyUnpaired(theme->value())));
    return std::nullopt;
}

bool GtkThemeAppearance::setDark(bool dark) {
    std::optional<GSettingsKey>& theme = this->theme();
    const std::optional<bool> currentDark = isDark();
    if (!theme || !currentDark) {
        return false;  // isDark() said why
    }
    std::optional<GSettingsKey>& colorScheme = this->colorScheme();
    const QString themeName = theme->value();
    const std::optional<QString> paired = GtkTheme::switched(themeName, dark);

    std::vector<Setting*> keys{&*theme};
    AppearanceMemory::Settings planned;
    planned.insert(theme->name(), paired.value_or(themeName));
    if (colorScheme) {
        keys.push_back(&*colorScheme);
        planned.insert(colorScheme->name(), ColorScheme::valueFor(colorScheme->value(), dark));
    }
    const QString failure = SettingsSwitch::run(keys, *currentDark, dark, planned);
    if (!failure.isEmpty()) {
        return fail(failure);
    }
    if (!paired) {
        Notices::report(QStringLiteral("appearance:no-partner:") + themeName,
                        QCoreApplication::translate("GtkThemeAppearance",
                                                    "The appearance was switched in part"),
                        noPartnerText(themeName));
    }
    return true;
}

std::vector<Appearance::Reading> GtkThemeAppearance::readings() {
    return {GtkTheme::reading(m_schemaId, kGtkTheme),
            ColorScheme::reading(ColorScheme::kSchema, ColorScheme::kKey)};
}

std::unique_ptr<Appearance::Watch> GtkThemeAppearance::watch(std::function<void()> changed) {
    return std::make_unique<GSettingsWatch>(
        std::vector<GSettingsWatch::Key>{{m_schemaId, kGtkTheme},
                                         {ColorScheme::kSchema, ColorScheme::kKey}},
        std::move(changed));
}
