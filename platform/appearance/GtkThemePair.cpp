#include "platform/appearance/GtkThemePair.h"

#include <QStringList>

namespace {

const QLatin1String kDarkSuffix("-dark");
const QLatin1String kMintY("Mint-Y");
const QLatin1String kMintYDark("Mint-Y-Dark");

struct Pair {
    QString light;
    QString dark;
};

// Adwaita, Yaru and Xfce's Greybird: the dark member is the light one's name with "-dark" appended.
bool isSuffixLightMember(const QString& theme) {
    // The accent colours Yaru ships besides its default orange.
    static const QStringList yaruAccents = {
        QStringLiteral("bark"),     QStringLiteral("sage"),          QStringLiteral("olive"),
        QStringLiteral("viridian"), QStringLiteral("prussiangreen"), QStringLiteral("blue"),
        QStringLiteral("purple"),   QStringLiteral("magenta"),       QStringLiteral("red")};
    if (theme == QLatin1String("Adwaita") || theme == QLatin1String("Yaru") ||
        theme == QLatin1String("Greybird")) {
        return true;
    }
    const QLatin1String yaruPrefix("Yaru-");
    return theme.startsWith(yaruPrefix) && yaruAccents.contains(theme.mid(yaruPrefix.size()));
}

// Mint-Y[-Accent] / Mint-Y-Dark[-Accent], Cinnamon's own themes. The accent is the part after
// "Mint-Y-" or "Mint-Y-Dark-"; without one it is the default green. Mint-Y-Darker (dark header
// bars on light windows) is neither member.
std::optional<Pair> mintYPair(const QString& theme) {
    static const QStringList mintAccents = {QStringLiteral("Aqua"),   QStringLiteral("Blue"),
                                            QStringLiteral("Brown"),  QStringLiteral("Grey"),
                                            QStringLiteral("Orange"), QStringLiteral("Pink"),
                                            QStringLiteral("Purple"), QStringLiteral("Red"),
                                            QStringLiteral("Sand"),   QStringLiteral("Teal")};
    if (theme == kMintY || theme == kMintYDark) {
        return Pair{kMintY, kMintYDark};
    }
    QString accent;
    if (theme.startsWith(kMintYDark + QLatin1Char('-'))) {
        accent = theme.mid(kMintYDark.size() + 1);
    } else if (theme.startsWith(kMintY + QLatin1Char('-'))) {
        accent = theme.mid(kMintY.size() + 1);
    }
    if (!mintAccents.contains(accent)) {
        return std::nullopt;
    }
    return Pair{kMintY + QLatin1Char('-') + accent, kMintYDark + QLatin1Char('-') + accent};
}

std::optional<Pair> pairOf(const QString& theme) {
    if (isSuffixLightMember(theme)) {
        return Pair{theme, theme + kDarkSuffix};
    }
    if (theme.endsWith(kDarkSuffix) && isSuffixLightMember(theme.chopped(kDarkSuffix.size()))) {
        return Pair{theme.chopped(kDarkSuffix.size()), theme};
    }
    return mintYPair(theme);
}

}  // namespace

namespace GtkThemePair {

std::optional<bool> isDark(const QString& theme) {
    const std::optional<Pair> pair = pairOf(theme);
    if (!pair) {
        return std::nullopt;
    }
    return theme == pair->dark;
}

std::optional<QString> counterpart(const QString& theme, bool dark) {
    const std::optional<Pair> pair = pairOf(theme);
    if (!pair) {
        return std::nullopt;
    }
    return dark ? pair->dark : pair->light;
}

}  // namespace GtkThemePair
