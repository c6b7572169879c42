#include "platform/appearance/Appearance.h"
#include "platform/appearance/AppearanceGnome.h"
#include "platform/appearance/AppearanceMemory.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GSettingsWatch.h"
#include "platform/appearance/GtkThemePair.h"
#include "platform/appearance/XfconfWatch.h"
#include "platform/core/Notices.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

const QString kTool = QStringLiteral("xfconf-query");
const QString kChannel = QStringLiteral("xsettings");
const QString kProperty = QStringLiteral("/Net/ThemeName");
const QString kPropertyName = QStringLiteral("xsettings /Net/ThemeName");
const QStringList kThemeProperty = {QStringLiteral("-c"), QStringLiteral("xsettings"),
                                    QStringLiteral("-p"), QStringLiteral("/Net/ThemeName")};
// What GTK applications get when xsettings names no theme.
const QString kDefaultTheme = QStringLiteral("Adwaita");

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

std::optional<bool> isDarkTheme(const QString& theme) {
    const std::optional<QString> darkMember = counterpart(theme, true);
    return darkMember ? std::optional<bool>(*darkMember == theme) : std::nullopt;
}

// The theme on xfconf and GNOME's colour scheme, each told by its own service.
struct XfceWatch final : Appearance::Watch {
    XfceWatch(const std::function<void()>& changed)
        : theme(kChannel, kProperty, changed),
          colorScheme({{AppearanceGnome::kInterfaceSchema, AppearanceGnome::kColorSchemeKey}},
                      changed) {}
    XfconfWatch theme;
    GSettingsWatch colorScheme;
};

struct Theme {
    QString name;
    bool exists = true;  // false: xsettings names no theme yet
};

// Xfce: the xsettings theme of a known pair, plus GNOME's color-scheme key that GTK 4
// applications and the portal follow.
class XfceAppearance final : public Appearance {
public:
    QString name() const override { return QStringLiteral("Xfce"); }

    std::optional<bool> isDark() override {
        const std::optional<Theme> theme = readTheme();
        if (!theme) {
            return std::nullopt;
        }
        if (const std::optional<bool> dark = isDarkTheme(theme->name)) {
            return dark;
        }
        if (const std::optional<GSettingsKey>& colorScheme = this->colorScheme()) {
            return AppearanceGnome::isDarkColorScheme(colorScheme->value());
        }
        fail(noPartnerNoColorScheme(theme->name));
        return std::nullopt;
    }

    bool setDark(bool dark) override {
        const std::optional<Theme> theme = readTheme();
        const std::optional<bool> currentDark = isDark();
        if (!theme || !currentDark) {
            return false;  // readTheme() or isDark() said why
        }
        std::optional<GSettingsKey>& colorScheme = this->colorScheme();
        const std::optional<QString> paired = counterpart(theme->name, dark);

        AppearanceMemory::Settings current{{kPropertyName, theme->name}};
        AppearanceMemory::Settings planned{{kPropertyName, paired.value_or(theme->name)}};
        if (colorScheme) {
            current.insert(colorScheme->name(), colorScheme->value());
            planned.insert(colorScheme->name(),
                           AppearanceGnome::colorSchemeFor(colorScheme->value(), dark));
        }
        const AppearanceMemory::Settings target =
            AppearanceMemory::plan(AppearanceMemory::load(), current, dark, planned);

        const QString newTheme = target.value(kPropertyName);
        const bool themeChanges = newTheme != theme->name || !theme->exists;
        if (themeChanges && !writeTheme(newTheme, !theme->exists)) {
            return false;
        }
        if (colorScheme && target.value(colorScheme->name()) != colorScheme->value()) {
            QString failed;
            if (!GSettingsKey::writeAll({{&*colorScheme, target.value(colorScheme->name())}},
                                        &failed)) {
                // Leave the desktop as it was rather than half switched.
                if (themeChanges && theme->exists) {
                    writeTheme(theme->name, false);
                }
                return fail(QStringLiteral("The desktop did not keep the new %1 setting (is the "
                                           "session's settings service, dconf, running?).")
                                .arg(failed));
            }
        }
        if (target != current) {
            AppearanceMemory::save({current, *currentDark, target});
        }
        if (!paired) {
            Notices::report(
                QStringLiteral("appearance:no-partner:") + theme->name,
                QStringLiteral("The appearance was switched in part"),
                QStringLiteral("The Xfce theme \u201c%1\u201d has no known light or dark partner, "
                               "so it was left as it is. Only the colour scheme that "
                               "applications read through the portal was switched.")
                    .arg(theme->name));
        }
        return true;
    }

    std::vector<Reading> readings() override {
        // The tool is asked only on its own desktop: asking may start the desktop's services.
        QString failure;
        const std::optional<DesktopCommand::Output> output =
            DesktopCommand::run(kTool, kThemeProperty, &failure);
        const QString theme =
            !output ? QStringLiteral("(%1 did not run)").arg(kTool)
            : output->exitCode != 0
                ? QStringLiteral("(not set: %1)").arg(output->standardError.trimmed())
                : output->standardOutput.trimmed();
        return {{QStringLiteral("xfconf ") + kPropertyName, theme},
                AppearanceGnome::reading(AppearanceGnome::kInterfaceSchema,
                                         AppearanceGnome::kColorSchemeKey)};
    }

    std::unique_ptr<Watch> watch(std::function<void()> changed) override {
        return std::make_unique<XfceWatch>(changed);
    }

private:
    // GNOME's colour scheme, opened once for the backend's life.
    std::optional<GSettingsKey>& colorScheme() {
        if (!m_colorSchemeOpened) {
            m_colorScheme = AppearanceGnome::openColorScheme();
            m_colorSchemeOpened = true;
        }
        return m_colorScheme;
    }

    // The theme xsettings names; a missing property is the default theme, created on the
    // first switch.
    std::optional<Theme> readTheme() {
        QString failure;
        const std::optional<DesktopCommand::Output> output =
            DesktopCommand::run(kTool, kThemeProperty, &failure);
        if (!output) {
            fail(failure);
            return std::nullopt;
        }
        if (output->exitCode != 0) {
            if (output->standardError.contains(QLatin1String("does not exist"))) {
                return Theme{kDefaultTheme, false};
            }
            fail(DesktopCommand::failed(kTool, *output));
            return std::nullopt;
        }
        const QString theme = output->standardOutput.trimmed();
        if (theme.isEmpty()) {
            fail(QStringLiteral("%1 answered no theme name for %2.").arg(kTool, kPropertyName));
            return std::nullopt;
        }
        return Theme{theme, true};
    }

    // True when the tool accepted the value and it reads back as written.
    bool writeTheme(const QString& theme, bool create) {
        QStringList arguments = kThemeProperty;
        if (create) {
            arguments << QStringLiteral("-n") << QStringLiteral("-t") << QStringLiteral("string");
        }
        arguments << QStringLiteral("-s") << theme;
        QString failure;
        const std::optional<DesktopCommand::Output> output =
            DesktopCommand::run(kTool, arguments, &failure);
        if (!output) {
            return fail(failure);
        }
        if (output->exitCode != 0) {
            return fail(DesktopCommand::failed(kTool, *output));
        }
        const std::optional<Theme> written = readTheme();
        if (!written) {
            return false;
        }
        if (!written->exists || written->name != theme) {
            return fail(QStringLiteral("Xfce's settings service did not keep the new theme "
                                       "\u201c%1\u201d (is xfconfd running?).")
                            .arg(theme));
        }
        return true;
    }

    static QString noPartnerNoColorScheme(const QString& theme) {
        return QStringLiteral(
                   "The Xfce theme \u201c%1\u201d has no known light or dark partner, "
                   "and GNOME's colour-scheme setting is not installed.")
            .arg(theme);
    }

    bool m_colorSchemeOpened = false;
    std::optional<GSettingsKey> m_colorScheme;
};

const Appearance::Registrar registrar({QStringLiteral("XFCE")},
                                      [] { return std::make_unique<XfceAppearance>(); });

}  // namespace
