#include "platform/appearance/Appearance.h"
#include "platform/appearance/AppearanceGnome.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/GtkThemePair.h"

#include <memory>
#include <optional>

namespace {

const QString kTool = QStringLiteral("xfconf-query");
const QStringList kThemeProperty = {QStringLiteral("-c"), QStringLiteral("xsettings"),
                                    QStringLiteral("-p"), QStringLiteral("/Net/ThemeName")};

// The known light/dark pairs: the shared GTK ones and Xfce's own Greybird. Any other theme,
// even one named "-dark", is left as it is.
std::optional<QString> counterpart(const QString& theme, bool dark) {
    if (std::optional<QString> paired = GtkThemePair::counterpart(theme, dark)) {
        return paired;
    }
    const QString light = QStringLiteral("Greybird");
    const QString darkTheme = QStringLiteral("Greybird-dark");
    if (theme == light || theme == darkTheme) {
        return dark ? darkTheme : light;
    }
    return std::nullopt;
}

std::optional<QString> readTheme() {
    const std::optional<DesktopCommand::Output> output = DesktopCommand::run(kTool, kThemeProperty);
    if (!output || output->exitCode != 0) {
        return std::nullopt;
    }
    const QString theme = output->standardOutput.trimmed();
    if (theme.isEmpty()) {
        return std::nullopt;
    }
    return theme;
}

// True when the tool accepted the value and it reads back as written.
bool writeTheme(const QString& theme) {
    const std::optional<DesktopCommand::Output> output =
        DesktopCommand::run(kTool, kThemeProperty + QStringList{QStringLiteral("-s"), theme});
    return output && output->exitCode == 0 && readTheme() == theme;
}

// Xfce: the xsettings theme of a known pair, plus GNOME's color-scheme key that GTK 4
// applications and the portal follow.
class XfceAppearance final : public Appearance {
public:
    QString name() const override { return QStringLiteral("Xfce"); }

    std::optional<bool> isDark() override {
        const std::optional<QString> theme = readTheme();
        if (!theme) {
            return std::nullopt;
        }
        if (const std::optional<QString> darkMember = counterpart(*theme, true)) {
            return *darkMember == *theme;
        }
        return AppearanceGnome::create()->isDark();
    }

    bool setDark(bool dark) override {
        const std::optional<QString> theme = readTheme();
        if (!theme) {
            return false;
        }
        const std::unique_ptr<Appearance> gnome = AppearanceGnome::create();
        const bool hasColorScheme = gnome->isDark().has_value();
        const std::optional<QString> paired = counterpart(*theme, dark);
        if (!paired && !hasColorScheme) {
            return false;
        }
        if (paired && *paired != *theme && !writeTheme(*paired)) {
            return false;
        }
        if (hasColorScheme && !gnome->setDark(dark)) {
            // Leave the desktop as it was rather than half switched.
            if (paired && *paired != *theme) {
                writeTheme(*theme);
            }
            return false;
        }
        return true;
    }
};

const Appearance::Registrar registrar({QStringLiteral("XFCE")},
                                      [] { return std::make_unique<XfceAppearance>(); });

}  // namespace
