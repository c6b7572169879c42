/*
 * Picks the shortcut mechanism that fits the running desktop and words what is common to all of
 * them. current() passes XDG_CURRENT_DESKTOP to forDesktop(), which builds the matching subclass;
 * describe() then works through that subclass's virtual methods. A mechanism with a config file is
 * described by the line to add, without calling read(); the others are described by the State that
 * read() returns.
 */
#include "platform/shortcut/GlobalShortcut.h"

#include "platform/shortcut/ConfigLineShortcut.h"
#include "platform/shortcut/CustomListShortcut.h"
#include "platform/shortcut/KdeShortcut.h"
#include "platform/shortcut/XfceShortcut.h"

#include <QCoreApplication>
#include <QStringList>

// Entries are found again by comparing with this exact text, so after a change to it an entry made
// earlier is no longer recognised by its command.
const QString GlobalShortcut::kCommand = QStringLiteral("lumenswap --toggle");
const QString GlobalShortcut::kName = QStringLiteral("Lumenswap: switch dark and light");

std::unique_ptr<GlobalShortcut> GlobalShortcut::forDesktop(const QString& xdgCurrentDesktop) {
    // The variable is a colon-separated list and the first name with a mechanism wins:
    // "ubuntu:GNOME" finds nothing for "ubuntu", then folds "GNOME" to "gnome" and takes the GNOME
    // layout.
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
    return QCoreApplication::translate("GlobalShortcut",
                                       "%1 is already taken by %2; choose other keys")
        .arg(keys.gtk(), holder);
}

Accelerator GlobalShortcut::suggested() {
    // Dereferenced without a test, so the literal has to stay one that parseExisting() accepts.
    return *Accelerator::parseExisting(QStringLiteral("<Super><Shift>d"));
}

QList<std::pair<QString, QString>> GlobalShortcut::describe() {
    QList<std::pair<QString, QString>> lines;
    if (!configFile().isEmpty()) {
        lines.append({QStringLiteral("shortcut"), QStringLiteral("not set by Lumenswap")});
        lines.append({QStringLiteral("through"), mechanism()});
        lines.append(
            {QStringLiteral("add to it, for %1").arg(suggested().gtk()), configLine(suggested())});
        return lines;
    }
    const State state = read();
    // Three outcomes: an entry with keys; no entry, which a failed KDE or Xfce read also gives,
    // told apart by the error line below; and an entry whose keys are missing, such as a KDE
    // action with a key that fromQtKey() cannot turn into an Accelerator.
    lines.append({QStringLiteral("shortcut"),
                  state.keys ? QStringLiteral("%1 runs %2").arg(state.keys->gtk(), kCommand)
                  : state.where.isEmpty() ? QStringLiteral("none")
                                          : QStringLiteral("an entry without keys")});
    lines.append({QStringLiteral("through"), mechanism()});
    if (!state.where.isEmpty()) {
        lines.append({QStringLiteral("entry"), state.where});
    }
    if (!state.error.isEmpty()) {
        lines.append({QStringLiteral("error"), state.error});
    }
    return lines;
}
