// GIO stays inside this file: GDBus's "signals" member clashes with Qt's keyword.
#include <gio/gio.h>

#include "platform/Appearance.h"
#include "platform/AppearanceGnome.h"
#include "platform/GtkThemePair.h"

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

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SchemaUnref {
    void operator()(GSettingsSchema* schema) const { g_settings_schema_unref(schema); }
};

// org.gnome.desktop.interface as this system installs it. Older schemas (before GNOME 42)
// have no color-scheme key; there the gtk-theme pair alone says light or dark.
class InterfaceSettings {
public:
    // nullopt when the schema is not installed: g_settings_new would abort the process.
    static std::optional<InterfaceSettings> open() {
        GSettingsSchemaSource* source = g_settings_schema_source_get_default();
        if (!source) {
            return std::nullopt;
        }
        std::unique_ptr<GSettingsSchema, SchemaUnref> schema(
            g_settings_schema_source_lookup(source, kSchemaId, TRUE));
        if (!schema) {
            return std::nullopt;
        }
        InterfaceSettings settings;
        settings.m_hasColorScheme = g_settings_schema_has_key(schema.get(), kColorScheme);
        settings.m_hasGtkTheme = g_settings_schema_has_key(schema.get(), kGtkTheme);
        settings.m_settings.reset(g_settings_new_full(schema.get(), nullptr, nullptr));
        return settings;
    }

    bool hasColorScheme() const { return m_hasColorScheme; }
    bool hasGtkTheme() const { return m_hasGtkTheme; }

    QString get(const char* key) const {
        gchar* value = g_settings_get_string(m_settings.get(), key);
        const QString result = QString::fromUtf8(value);
        g_free(value);
        return result;
    }
    bool set(const char* key, const QString& value) {
        return g_settings_set_string(m_settings.get(), key, value.toUtf8().constData());
    }

    std::optional<bool> isDark() const {
        if (m_hasColorScheme) {
            return get(kColorScheme) == kPreferDark;
        }
        if (m_hasGtkTheme) {
            return GtkThemePair::isDark(get(kGtkTheme));
        }
        return std::nullopt;
    }

private:
    InterfaceSettings() = default;

    std::unique_ptr<GSettings, ObjectUnref> m_settings;
    bool m_hasColorScheme = false;
    bool m_hasGtkTheme = false;
};

class GnomeAppearance final : public Appearance {
public:
    QString name() const override { return QStringLiteral("GNOME"); }

    std::optional<bool> isDark() override {
        const std::optional<InterfaceSettings> settings = InterfaceSettings::open();
        return settings ? settings->isDark() : std::nullopt;
    }

    bool setDark(bool dark) override {
        std::optional<InterfaceSettings> settings = InterfaceSettings::open();
        if (!settings) {
            return false;
        }
        std::vector<std::pair<const char*, QString>> writes;
        if (settings->hasColorScheme() && (settings->get(kColorScheme) == kPreferDark) != dark) {
            // Going light writes 'default', as GNOME's own switch does.
            writes.emplace_back(kColorScheme, dark ? QString(kPreferDark) : QString(kDefault));
        }
        if (settings->hasGtkTheme()) {
            const QString theme = settings->get(kGtkTheme);
            const std::optional<QString> paired = GtkThemePair::counterpart(theme, dark);
            if (paired && *paired != theme) {
                writes.emplace_back(kGtkTheme, *paired);
            }
        }
        for (const auto& [key, value] : writes) {
            if (!settings->set(key, value)) {
                g_settings_sync();
                return false;
            }
        }
        g_settings_sync();

        // Read back through a fresh object: dconf without a session bus accepts a write and
        // loses it.
        const std::optional<InterfaceSettings> check = InterfaceSettings::open();
        if (!check || check->isDark() != dark) {
            return false;
        }
        for (const auto& [key, value] : writes) {
            if (check->get(key) != value) {
                return false;
            }
        }
        return true;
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
