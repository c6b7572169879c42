#pragma once

#include "platform/appearance/Appearance.h"
#include "platform/appearance/GSettingsKey.h"

// A desktop whose appearance is a gtk-theme string key in its own GSettings schema (Cinnamon,
// MATE). Dark is the dark member of a known theme pair, read as GTK draws the theme (GtkTheme: a
// name GTK does not find is Adwaita); switching writes the other member and, where GNOME's
// interface schema is installed, its color-scheme key too, which the GTK portal serves to
// applications. A theme outside the known pairs, or whose partner is not installed, is never
// replaced: the colour scheme alone switches, and the user is told.
class GtkThemeAppearance final : public Appearance {
public:
    // schemaId must outlive the backend (a string literal).
    GtkThemeAppearance(QString name, const char* schemaId);

    QString name() const override { return m_name; }
    std::optional<bool> isDark() override;
    bool setDark(bool dark) override;
    std::vector<Reading> readings() override;
    std::unique_ptr<Watch> watch(std::function<void()> changed) override;

private:
    QString notInstalled() const;
    // The desktop's theme key and GNOME's colour scheme, opened once for the backend's life.
    std::optional<GSettingsKey>& theme();
    std::optional<GSettingsKey>& colorScheme();

    QString m_name;
    const char* m_schemaId;
    bool m_opened = false;
    std::optional<GSettingsKey> m_theme;
    std::optional<GSettingsKey> m_colorScheme;
};
