#include "platform/appearance/Appearance.h"
#include "platform/appearance/AppearanceGnome.h"
#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/ColorScheme.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GSettingsWatch.h"
#include "platform/appearance/GtkTheme.h"
#include "platform/appearance/SettingsSwitch.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

const char* const kSchemaId = ColorScheme::kSchema;
const char* const kColorSchemeKey = ColorScheme::kKey;
const char kGtkTheme[] = "gtk-theme";

QString notInstalled() {
    return QStringLiteral("The GNOME interface settings (%1) are not installed.")
        .arg(QLatin1String(kSchemaId));
}

// org.gnome.desktop.interface as this system installs it. Older schemas (before GNOME 42)
// have no color-scheme key; there the gtk-theme pair alone says light or dark.
struct InterfaceSettings {
    std::optional<GSettingsKey> colorScheme;
    std::optional<GSettingsKey> gtkTheme;

    // Neither key when the schema is not installed.
    static InterfaceSettings open() {
        return {ColorScheme::open(), GSettingsKey::open(kSchemaId, kGtkTheme)};
    }

    std::optional<bool> isDark() const {
        if (colorScheme) {
            return ColorScheme::isDark(colorScheme->value());
        }
        if (gtkTheme) {
            return GtkTheme::isDark(gtkTheme->value());
        }
        return std::nullopt;
    }
};

class GnomeAppearance final : public Appearance {
public:
    QString name() const override { return QStringLiteral("GNOME"); }

    std::optional<bool> isDark() override {
        const InterfaceSettings& settings = this->settings();
        const std::optional<bool> dark = settings.isDark();
        if (!dark) {
            fail(settings.gtkTheme ? noPartner(settings.gtkTheme->value()) : notInstalled());
        }
        return dark;
    }

    bool setDark(bool dark) override {
        InterfaceSettings& settings = this->settings();
        const std::optional<bool> currentDark = settings.isDark();
        if (!currentDark) {
            return fail(settings.gtkTheme ? noPartner(settings.gtkTheme->value()) : notInstalled());
        }
        std::vector<Setting*> keys;
        AppearanceMemory::Settings planned;
        if (settings.colorScheme) {
            keys.push_back(&*settings.colorScheme);
            planned.insert(settings.colorScheme->name(),
                           ColorScheme::valueFor(settings.colorScheme->value(), dark));
        }
        if (settings.gtkTheme) {
            // The legacy theme follows only when it is in step with the appearance being left;
            // a theme the user set apart from the colour scheme stays as it is.
            const QString theme = settings.gtkTheme->value();
            const bool inStep = GtkTheme::isDark(theme) == currentDark;
            keys.push_back(&*settings.gtkTheme);
            planned.insert(settings.gtkTheme->name(),
                           inStep ? GtkTheme::switched(theme, dark).value_or(theme) : theme);
        }
        const QString failure = SettingsSwitch::run(keys, *currentDark, dark, planned);
        return failure.isEmpty() || fail(failure);
    }

    std::vector<Reading> readings() override {
        return {ColorScheme::reading(kSchemaId, kColorSchemeKey),
                GtkTheme::reading(kSchemaId, kGtkTheme)};
    }

    std::unique_ptr<Watch> watch(std::function<void()> changed) override {
        return std::make_unique<GSettingsWatch>(
            std::vector<GSettingsWatch::Key>{{kSchemaId, kColorSchemeKey}, {kSchemaId, kGtkTheme}},
            std::move(changed));
    }

private:
    // Opened once for the backend's life: a switch reads, writes and reads back through the
    // same keys.
    InterfaceSettings& settings() {
        if (!m_settings) {
            m_settings = InterfaceSettings::open();
        }
        return *m_settings;
    }

    static QString noPartner(const QString& theme) {
        return QStringLiteral(
                   "This system's GNOME settings have no color-scheme key, and the GTK theme "
                   "\u201c%1\u201d %2.")
            .arg(theme, GtkTheme::whyUnpaired(theme));
    }

    std::optional<InterfaceSettings> m_settings;
};

// A desktop without a backend of its own: the color-scheme key that the GTK portal serves.
class ColorSchemeOnlyAppearance final : public Appearance {
public:
    explicit ColorSchemeOnlyAppearance(QString desktop) : m_desktop(std::move(desktop)) {}

    QString name() const override { return QStringLiteral("color-scheme"); }

    std::optional<bool> isDark() override {
        const std::optional<GSettingsKey>& key = colorScheme();
        if (!key) {
            fail(notInstalled());
            return std::nullopt;
        }
        return ColorScheme::isDark(key->value());
    }

    bool setDark(bool dark) override {
        std::optional<GSettingsKey>& key = colorScheme();
        if (!key) {
            return fail(notInstalled());
        }
        const QString value = key->value();
        const QString failure =
            SettingsSwitch::run({&*key}, ColorScheme::isDark(value), dark,
                                {{key->name(), ColorScheme::valueFor(value, dark)}});
        return failure.isEmpty() || fail(failure);
    }

    std::vector<Reading> readings() override {
        return {ColorScheme::reading(kSchemaId, kColorSchemeKey)};
    }

    std::unique_ptr<Watch> watch(std::function<void()> changed) override {
        return std::make_unique<GSettingsWatch>(
            std::vector<GSettingsWatch::Key>{{kSchemaId, kColorSchemeKey}}, std::move(changed));
    }

private:
    // Opened once for the backend's life, as GNOME's keys are.
    std::optional<GSettingsKey>& colorScheme() {
        if (!m_opened) {
            m_colorScheme = ColorScheme::open();
            m_opened = true;
        }
        return m_colorScheme;
    }

    QString notInstalled() const {
        const QString desktop = m_desktop.isEmpty()
                                    ? QStringLiteral("No desktop is named in XDG_CURRENT_DESKTOP")
                                    : QStringLiteral(
                                          "Lumenswap has no backend of its own for this "
                                          "desktop (%1)")
                                          .arg(m_desktop);
        return desktop + QStringLiteral(
                             ", and the colour scheme that applications read through the "
                             "portal (%1 color-scheme) is not installed.")
                             .arg(QLatin1String(kSchemaId));
    }

    QString m_desktop;
    std::optional<GSettingsKey> m_colorScheme;
    bool m_opened = false;
};

// Desktops that keep their appearance in GNOME's interface settings. Pantheon is not one:
// its style lives in its own settings daemon ("Pantheon:GNOME" still reaches GNOME here).
const Appearance::Registrar registrar({QStringLiteral("GNOME"), QStringLiteral("GNOME-Classic"),
                                       QStringLiteral("GNOME-Flashback"), QStringLiteral("Unity"),
                                       QStringLiteral("Budgie")},
                                      [] { return AppearanceGnome::create(); });

}  // namespace

namespace AppearanceGnome {

std::unique_ptr<Appearance> create() {
    return std::make_unique<GnomeAppearance>();
}

std::unique_ptr<Appearance> createColorSchemeOnly(const QString& desktop) {
    return std::make_unique<ColorSchemeOnlyAppearance>(desktop);
}

}  // namespace AppearanceGnome
