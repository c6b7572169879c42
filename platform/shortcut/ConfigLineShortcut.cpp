/*
 * Answers shortcut requests with instructions for the user instead of writes. The kind fixed at
 * construction picks the name, the config path and the form of the line; set() and remove() return
 * Result::Manual with text to act on, and read() returns an empty State.
 */
#include "platform/shortcut/ConfigLineShortcut.h"

#include <QCoreApplication>
#include <QDir>

QString ConfigLineShortcut::desktop() const {
    switch (m_kind) {
        case Kind::Sway:
            return QStringLiteral("Sway");
        case Kind::I3:
            return QStringLiteral("i3");
        case Kind::Hyprland:
            return QStringLiteral("Hyprland");
        // River leaves the switch for the return below it. That gives the function a result on
        // every path without a default label, so a compiler can still warn when a new Kind is not
        // handled.
        case Kind::River:
            break;
    }
    return QStringLiteral("river");
}

QString ConfigLineShortcut::configFile() const {
    // Unset and empty are treated alike, as the XDG rules ask: Sway's file is then
    // ~/.config/sway/config.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty()) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    switch (m_kind) {
        case Kind::Sway:
            return config + QStringLiteral("/sway/config");
        case Kind::I3:
            return config + QStringLiteral("/i3/config");
        case Kind::Hyprland:
            return config + QStringLiteral("/hypr/hyprland.conf");
        case Kind::River:
            break;
    }
    return config + QStringLiteral("/river/init");
}

QString ConfigLineShortcut::configLine(const Accelerator& keys) const {
    switch (m_kind) {
        case Kind::Sway:
        // i3 takes the same bindsym line as Sway.
        case Kind::I3:
            return keys.swayLine(kCommand);
        case Kind::Hyprland:
            return keys.hyprlandLine(kCommand);
        case Kind::River:
            break;
    }
    return keys.riverLine(kCommand);
}

QString ConfigLineShortcut::mechanism() const {
    return QStringLiteral("%1's own config file, %2, which Lumenswap does not write")
        .arg(desktop(), configFile());
}

GlobalShortcut::State ConfigLineShortcut::read() {
    // The user's file is theirs: what it binds is not read back.
    return {};
}

// Manual, not Done: nothing is bound until the user has added the line.
GlobalShortcut::Result ConfigLineShortcut::set(const Accelerator& keys) {
    return {Result::Manual, configLine(keys)};
}

GlobalShortcut::Result ConfigLineShortcut::remove() {
    return {Result::Manual, QCoreApplication::translate("ConfigLineShortcut",
                                                        "remove the line that runs %1 from %2")
                                .arg(kCommand, configFile())};
}
