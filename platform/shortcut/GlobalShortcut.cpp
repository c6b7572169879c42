#include "platform/shortcut/GlobalShortcut.h"

#include "platform/shortcut/ConfigLineShortcut.h"
#include "platform/shortcut/CustomListShortcut.h"
#include "platform/shortcut/KdeShortcut.h"
#include "platform/shortcut/XfceShortcut.h"

#include <QStringList>

const QString GlobalShortcut::kCommand = QStringLiteral("lumenswap --toggle");
const QString GlobalShortcut::kName = QStringLiteral("Lumenswap: switch dark and light");

std::unique_ptr<GlobalShortcut> GlobalShortcut::forDesktop(const QString& xdgCurrentDesktop) {
    for (const QString& entry : xdgCurrentDesktop.split(u':', Qt::SkipEmptyParts)) {
        const QString desktop = entry.trimmed().toCaseFolded();
        if (desktop == QLatin1String("gnome") || desktop == QLatin1String("budgie") ||
            desktop == QLatin1String("unity")) {
            return std::make_unique<CustomListShortcut>(CustomListShortcut::gnome());
        }
        if (desktop == QLatin1String("x-cinnamon") || desktop == QLatin1String("cinnamon")) {
            return std::make_unique<CustomListShortcut>(CustomListShortcut::cinnamon());
        }
        if (desktop == QLatin1String("mate")) {
            return std::make_unique<CustomListShortcut>(CustomListShortcut::mate());
        }
        if (desktop == QLatin1String("xfce")) {
            return std::make_unique<XfceShortcut>();
        }
        if (desktop == QLatin1String("kde")) {
            return std::make_unique<KdeShortcut>();
        }
        if (desktop == QLatin1String("sway")) {
            return std::make_unique<ConfigLineShortcut>(ConfigLineShortcut::Kind::Sway);
        }
        if (desktop == QLatin1String("i3")) {
            return std::make_unique<ConfigLineShortcut>(ConfigLineShortcut::Kind::I3);
        }
        if (desktop == QLatin1String("hyprland")) {
            return std::make_unique<ConfigLineShortcut>(ConfigLineShortcut::Kind::Hyprland);
        }
        if (desktop == QLatin1String("river")) {
            return std::make_unique<ConfigLineShortcut>(ConfigLineShortcut::Kind::River);
        }
    }
    return nullptr;
}

std::unique_ptr<GlobalShortcut> GlobalShortcut::current() {
    return forDesktop(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
}

QString GlobalShortcut::taken(const Accelerator& keys, const QString& holder) {
    return QStringLiteral("%1 is already taken by %2; choose other keys").arg(keys.gtk(), holder);
}
