#include "platform/GtkThemePair.h"

#include <QStringList>

namespace {

const QLatin1String kDarkSuffix("-dark");

// The light members; each one's dark member is the name with "-dark" appended.
bool isLightMember(const QString& theme) {
    // The accent colours Yaru ships besides its default orange.
    static const QStringList yaruAccents = {
        QStringLiteral("bark"),     QStringLiteral("sage"),          QStringLiteral("olive"),
        QStringLiteral("viridian"), QStringLiteral("prussiangreen"), QStringLiteral("blue"),
        QStringLiteral("purple"),   QStringLiteral("magenta"),       QStringLiteral("red")};
    if (theme == QLatin1String("Adwaita") || theme == QLatin1String("Yaru")) {
        return true;
    }
    const QLatin1String yaruPrefix("Yaru-");
    return theme.startsWith(yaruPrefix) && yaruAccents.contains(theme.mid(yaruPrefix.size()));
}

}  // namespace

namespace GtkThemePair {

std::optional<bool> isDark(const QString& theme) {
    if (isLightMember(theme)) {
        return false;
    }
    if (theme.endsWith(kDarkSuffix) && isLightMember(theme.chopped(kDarkSuffix.size()))) {
        return true;
    }
    return std::nullopt;
}

std::optional<QString> counterpart(const QString& theme, bool dark) {
    const std::optional<bool> themeIsDark = isDark(theme);
    if (!themeIsDark) {
        return std::nullopt;
    }
    if (*themeIsDark == dark) {
        return theme;
    }
    return dark ? theme + kDarkSuffix : theme.chopped(kDarkSuffix.size());
}

}  // namespace GtkThemePair
