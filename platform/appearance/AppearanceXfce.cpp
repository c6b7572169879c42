#include "platform/appearance/Appearance.h"
#include "platform/appearance/ColorScheme.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GSettingsWatch.h"
#include "platform/appearance/GtkTheme.h"
#include "platform/appearance/SettingsSwitch.h"
#include "platform/appearance/XfconfProperty.h"
#include "platform/appearance/XfconfWatch.h"
#include "platform/core/Notices.h"

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <utility>

namespace {

const QString kChannel = QStringLiteral("xsettings");
const QString kProperty = QStringLiteral("/Net/ThemeName");
const QString kMeaning = QStringLiteral("theme name");
// What GTK applications get when xsettings names no theme.
const QString kDefaultTheme = QStringLiteral("Adwaita");

// The theme on xfconf and GNOME's colour scheme, each told by its own service.
struct XfceWatch final : Appearance::Watch {
    explicit XfceWatch(const std::function<void()>& changed)
        : theme(kChannel, kProperty, changed),
          colorScheme({{ColorScheme::kSchema, ColorScheme::kKey}}, changed) {}
    XfconfWatch theme;
    GSettingsWatch colorScheme;
};

// Xfce: the xsettings theme as GTK draws it (a name GTK does not find is Adwaita), of a known
// pair, plus GNOME's color-scheme key that GTK 4 applications and the portal follow.
class XfceAppearance final : public Appearance {
public:
    QString name() const override { return QStringLiteral("Xfce"); }

    std::optional<bool> isDark() override {
        const std::optional<XfconfProperty> theme = readTheme();
        return theme ? isDark(*theme) : std::nullopt;
    }

    bool setDark(bool dark) override {
        std::optional<XfconfProperty> theme = readTheme();
        const std::optional<bool> currentDark = theme ? isDark(*theme) : std::nullopt;
        if (!currentDark) {
            return false;  // readTheme() or isDark() said why
        }
        std::optional<GSettingsKey>& colorScheme = this->colorScheme();
        const std::optional<QString> paired = GtkTheme::switched(theme->value(), dark);

        std::vector<Setting*> settings{&*theme};
        AppearanceMemory::Settings planned{{theme->name(), paired.value_or(theme->value())}};
        if (colorScheme) {
            settings.push_back(&*colorScheme);
            planned.insert(colorScheme->name(), ColorScheme::valueFor(colorScheme->value(), dark));
        }
        const QString failure = SettingsSwitch::run(settings, *currentDark, dark, planned);
        if (!failure.isEmpty()) {
            return fail(failure);
        }
        if (!paired) {
            Notices::report(QStringLiteral("appearance:no-partner:") + theme->value(),
                            QCoreApplication::translate("AppearanceXfce",
                                                        "The appearance was switched in part"),
                            QCoreApplication::translate(
                                "AppearanceXfce",
                                "The Xfce theme \u201c%1\u201d %2, so it was left as it is. Only "
                                "the colour scheme that applications read through the portal "
                                "was switched.")
                                .arg(theme->value(), GtkTheme::whyUnpaired(theme->value())));
        }
        return true;
    }

    std::vector<Reading> readings() override {
        // The tool is asked only on its own desktop: asking may start the desktop's services.
        QString failure;
        const std::optional<XfconfProperty> theme =
            XfconfProperty::read(kChannel, kProperty, kMeaning, QString(), &failure);
        return {{QStringLiteral("xfconf %1 %2").arg(kChannel, kProperty),
                 !theme            ? QStringLiteral("(%1)").arg(failure)
                 : theme->exists() ? theme->value() + GtkTheme::note(theme->value())
                                   : QStringLiteral("(not set)")},
                ColorScheme::reading(ColorScheme::kSchema, ColorScheme::kKey)};
    }

    std::unique_ptr<Watch> watch(std::function<void()> changed) override {
        return std::make_unique<XfceWatch>(changed);
    }

private:
    // The theme xsettings names; a missing property is the default theme, created on the
    // first switch.
    std::optional<XfconfProperty> readTheme() {
        QString failure;
        std::optional<XfconfProperty> theme =
            XfconfProperty::read(kChannel, kProperty, kMeaning, kDefaultTheme, &failure);
        if (!theme) {
            fail(failure);
        }
        return theme;
    }

    std::optional<bool> isDark(const XfconfProperty& theme) {
        if (const std::optional<bool> dark = GtkTheme::isDark(theme.value())) {
            return dark;
        }
        if (const std::optional<GSettingsKey>& colorScheme = this->colorScheme()) {
            return ColorScheme::isDark(colorScheme->value());
        }
        fail(QCoreApplication::translate(
                 "AppearanceXfce",
                 "The Xfce theme \u201c%1\u201d %2, and GNOME's colour-scheme "
                 "setting is not installed.")
                 .arg(theme.value(), GtkTheme::whyUnpaired(theme.value())));
        return std::nullopt;
    }

    // GNOME's colour scheme, opened once for the backend's life.
    std::optional<GSettingsKey>& colorScheme() {
        if (!m_colorSchemeOpened) {
            m_colorScheme = ColorScheme::open();
            m_colorSchemeOpened = true;
        }
        return m_colorScheme;
    }

    bool m_colorSchemeOpened = false;
    std::optional<GSettingsKey> m_colorScheme;
};

const Appearance::Registrar registrar({QStringLiteral("XFCE")},
                                      [] { return std::make_unique<XfceAppearance>(); });

}  // namespace
