#include "platform/appearance/GtkTheme.h"

#include "platform/appearance/ColorScheme.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/GtkThemePair.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString kFallback = QStringLiteral("Adwaita");

// The themes in libgtk-3's own resources (/org/gtk/libgtk/theme/<name>/gtk.css). Adwaita-dark is
// not one of them: GTK 3 finds it only as a theme folder (Debian's gnome-themes-extra-data).
bool isCarried(const QString& name) {
    static const QStringList carried = {kFallback, QStringLiteral("HighContrast"),
                                        QStringLiteral("HighContrastInverse"),
                                        QStringLiteral("win32")};
    return carried.contains(name);
}

QStringList absoluteEntries(const QString& list) {
    QStringList entries;
    for (const QString& entry : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry)) {
            entries.append(entry);
        }
    }
    return entries;
}

// The folders GTK 3 searches, in its order.
QStringList themeFolders() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome)) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    QStringList folders = {dataHome + QStringLiteral("/themes"),
                           QDir::homePath() + QStringLiteral("/.themes")};
    QStringList dataDirs = absoluteEntries(qEnvironmentVariable("XDG_DATA_DIRS"));
    if (dataDirs.isEmpty()) {
        dataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    }
    for (const QString& dir : dataDirs) {
        folders.append(dir + QStringLiteral("/themes"));
    }
    // GTK's own prefix, /usr on this system, unless the environment moves it.
    QString prefix = qEnvironmentVariable("GTK_DATA_PREFIX");
    if (prefix.isEmpty()) {
        prefix = QStringLiteral("/usr");
    }
    folders.append(prefix + QStringLiteral("/share/themes"));
    return folders;
}

bool isInstalled(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        return false;
    }
    // GTK 3.24 tries gtk-3.24, gtk-3.22, … down to gtk-3.14, then gtk-3.0.
    static const QStringList versions = {QStringLiteral("gtk-3.24"), QStringLiteral("gtk-3.22"),
                                         QStringLiteral("gtk-3.20"), QStringLiteral("gtk-3.18"),
                                         QStringLiteral("gtk-3.16"), QStringLiteral("gtk-3.14"),
                                         QStringLiteral("gtk-3.0")};
    for (const QString& folder : themeFolders()) {
        for (const QString& version : versions) {
            if (QFileInfo::exists(folder + u'/' + name + u'/' + version +
                                  QStringLiteral("/gtk.css"))) {
                return true;
            }
        }
    }
    return false;
}

struct DrawnPair {
    QString drawn;
    QString light;
    QString dark;
};

// The known pair of what GTK draws for the name, whether or not GTK finds its other member.
std::optional<DrawnPair> pairOf(const QString& name) {
    const QString drawn = GtkTheme::drawn(name);
    const std::optional<QString> light = GtkThemePair::counterpart(drawn, false);
    const std::optional<QString> dark = GtkThemePair::counterpart(drawn, true);
    if (!light || !dark) {
        return std::nullopt;
    }
    return DrawnPair{drawn, *light, *dark};
}

}  // namespace

namespace GtkTheme {

bool isAvailable(const QString& name) {
    return isCarried(name) || isInstalled(name);
}

QString drawn(const QString& name) {
    return isAvailable(name) ? name : kFallback;
}

std::optional<bool> isDark(const QString& name) {
    const std::optional<DrawnPair> pair = pairOf(name);
    if (!pair) {
        return std::nullopt;
    }
    const bool dark = pair->drawn == pair->dark;
    if (!isAvailable(dark ? pair->light : pair->dark)) {
        return std::nullopt;
    }
    return dark;
}

std::optional<QString> switched(const QString& name, bool dark) {
    const std::optional<bool> current = isDark(name);
    if (!current) {
        return std::nullopt;
    }
    if (*current == dark) {
        return name;
    }
    const std::optional<DrawnPair> pair = pairOf(name);
    return dark ? pair->dark : pair->light;
}

QString whyUnpaired(const QString& name) {
    const std::optional<DrawnPair> pair = pairOf(name);
    if (!pair) {
        return QStringLiteral("has no known light or dark partner");
    }
    const bool towardsDark = pair->drawn != pair->dark;
    const QString side = towardsDark ? QStringLiteral("dark") : QStringLiteral("light");
    const QString partner = towardsDark ? pair->dark : pair->light;
    if (pair->drawn == name) {
        return QStringLiteral("is installed, but its %1 partner \u201c%2\u201d is not")
            .arg(side, partner);
    }
    return QStringLiteral(
               "is not installed, so GTK draws %1, whose %2 partner \u201c%3\u201d is not "
               "installed either")
        .arg(pair->drawn, side, partner);
}

QString note(const QString& name) {
    return isAvailable(name) ? QString()
                             : QStringLiteral(" (not installed for GTK 3, which draws %1 instead)")
                                   .arg(kFallback);
}

Appearance::Reading reading(const char* schemaId, const char* key) {
    Appearance::Reading reading = ColorScheme::reading(schemaId, key);
    if (const std::optional<GSettingsKey> setting = GSettingsKey::open(schemaId, key)) {
        reading.value += note(setting->value());
    }
    return reading;
}

}  // namespace GtkTheme
