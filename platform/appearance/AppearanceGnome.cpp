#include "platform/appearance/Appearance.h"
#include "platform/appearance/AppearanceGnome.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GtkThemePair.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

const char kSchemaId[] = "org.gnome.desktop.interface";
const char kColorScheme[] = "color-scheme";
const char kGtkTheme[] = "gtk-theme";
const QLatin1String kPreferDark("prefer-dark");
const QLatin1String kDefault("default");

// org.gnome.desktop.interface as this system installs it. Older schemas (before GNOME 42)
// have no color-scheme key; there the gtk-theme pair alone says light or dark.
struct InterfaceSettings {
    std::optional<GSettingsKey> colorScheme;
    std::optional<GSettingsKey> gtkTheme;

    // Neither key when the schema is not installed.
    static InterfaceSettings open() {
        return {GSettingsKey::open(kSchemaId, kColorScheme),
                GSettingsKey::open(kSchemaId, kGtkTheme)};
    }

    std::optional<bool> isDark() const {
        if (colorScheme) {
            return colorScheme->value() == kPreferDark;
        }
        if (gtkTheme) {
            return GtkThemePair::isDark(gtkTheme->value());
        }
        return std::nullopt;
    }
};

class GnomeAppearance final : public Appearance {
public:
    QString name() const override { return QStringLiteral("GNOME"); }

    std::optional<bool> isDark() override {
        const std::optional<bool> dark = InterfaceSettings::open().isDark();
        if (!dark) {
            fail(notInstalled());
        }
        return dark;
    }

    bool setDark(bool dark) override {
        InterfaceSettings settings = InterfaceSettings::open();
        if (!settings.colorScheme && !settings.gtkTheme) {
            return fail(notInstalled());
        }
        std::vector<std::pair<GSettingsKey*, QString>> writes;
        if (settings.colorScheme && (settings.colorScheme->value() == kPreferDark) != dark) {
            // Going light writes 'default', as GNOME's own switch does.
            writes.emplace_back(&*settings.colorScheme,
                                dark ? QString(kPreferDark) : QString(kDefault));
        }
        if (settings.gtkTheme) {
            const QString theme = settings.gtkTheme->value();
            const std::optional<QString> paired = GtkThemePair::counterpart(theme, dark);
            if (paired && *paired != theme) {
                writes.emplace_back(&*settings.gtkTheme, *paired);
            }
        }
        for (const auto& [key, value] : writes) {
            if (!key->set(value)) {
                GSettingsKey::sync();
                return fail(
                    QStringLiteral("The desktop refused the new %1 setting.").arg(key->name()));
            }
        }
        GSettingsKey::sync();

        // Read back through fresh objects: dconf without a session bus accepts a write and
        // loses it.
        const QString lost = QStringLiteral(
            "The GNOME settings did not keep the change (is the session's settings service, "
            "dconf, running?).");
        if (InterfaceSettings::open().isDark() != dark) {
            return fail(lost);
        }
        for (const auto& [key, value] : writes) {
            const std::optional<GSettingsKey> check = key->reopened();
            if (!check || check->value() != value) {
                return fail(lost);
            }
        }
        return true;
    }

private:
    static QString notInstalled() {
        return QStringLiteral("The GNOME interface settings (%1) are not installed.")
            .arg(QLatin1String(kSchemaId));
    }
};

// Desktops that keep their appearance in GNOME's interface settings. Pantheon is not one:
// its style lives in its own settings daemon ("Pantheon:GNOME" still reaches GNOME here).
const Appearance::Registrar registrar({QStringLiteral("GNOME"), QStringLiteral("GNOME-Classic"),
                                       QStringLiteral("GNOME-Flashback"), QStringLiteral("Unity"),
                                       QStringLiteral("Budgie")},
                                      [] { return AppearanceGnome::create(); });

}  // namespace

std::unique_ptr<Appearance> AppearanceGnome::create() {
    return std::make_unique<GnomeAppearance>();
}
