#pragma once

#include "platform/appearance/Appearance.h"

// A desktop whose appearance is a gtk-theme string key in its own GSettings schema (Cinnamon,
// MATE): dark is the dark member of a known theme pair, and switching writes the other member.
// A theme outside the known pairs cannot be driven and is never replaced.
class GtkThemeAppearance final : public Appearance {
public:
    // schemaId must outlive the backend (a string literal).
    GtkThemeAppearance(QString name, const char* schemaId);

    QString name() const override { return m_name; }
    std::optional<bool> isDark() override;
    bool setDark(bool dark) override;

private:
    QString m_name;
    const char* m_schemaId;
};
