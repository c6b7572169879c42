/*
 * Decides, before the toolkit's application object is made, whether the launch can go on.
 * beforeApplication() runs the steps in order: signals, environment rules, a cheap look for any
 * display, a real probe of the displays, then the session bus. A number it returns is the exit
 * status for applicationMain(), and an empty optional lets the start continue. For the probe,
 * displayChoices() turns the environment and arguments into a list in the toolkit's order, and
 * unreachableDisplay() walks it until the outcome is settled.
 */
#include "platform/launch/StartupChecks.h"

#include "platform/instance/SessionBusProbe.h"
#include "platform/launch/TerminationSignals.h"
#include "platform/ui/DisplayProbe.h"

#include <QDir>
#include <QLibraryInfo>

#include <cstdio>

namespace StartupChecks {

namespace {

// A healthy bus answers in well under a millisecond; this only bounds a mute one.
constexpr int kBusProbeMs = 2000;
// An X server sets a client up in milliseconds, a busy one at login in well under a second.
constexpr std::chrono::milliseconds kDisplayProbe{3000};

// Platform plugins that draw without a display server.
const QStringList& displaylessPlatforms() {
    static const QStringList names{QStringLiteral("offscreen"),   QStringLiteral("minimal"),
                                   QStringLiteral("minimalegl"),  QStringLiteral("vnc"),
                                   QStringLiteral("linuxfb"),     QStringLiteral("eglfs"),
                                   QStringLiteral("vkkhrdisplay")};
    return names;
}

void tell(const QString& text) {
    std::fprintf(stderr, "lumenswap: %s\n", qPrintable(text));
    std::fflush(stderr);
}

// The value of the last "-name value" (or "--name value") among the arguments.
std::optional<QString> argumentValue(const QStringList& arguments, QLatin1String name) {
    std::optional<QString> value;
    // Index 0 is the program name, and the bound keeps i + 1 valid, so a trailing "-platform"
    // without a value is ignored. The loop runs on after a match: "-platform xcb -platform
    // wayland" gives wayland.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u'-' + name || argument == QLatin1String("--") + name) {
            value = arguments.at(i + 1);
        }
    }
    return value;
}

// The toolkit's platform list: Wayland first when WAYLAND_DISPLAY is set (even empty) or the
// session says it is Wayland's, then X11; QT_QPA_PLATFORM replaces that, and -platform
// replaces both. Entries are "plugin[:options]", ';'-separated.
QString platformList(const Environment& environment, const QStringList& arguments) {
    QString platforms = QStringLiteral("xcb");
    if (environment("WAYLAND_DISPLAY") || environment("XDG_SESSION_TYPE") == "wayland") {
        platforms = QStringLiteral("wayland;xcb");
    }
    // Unset and empty are treated alike here, so an empty QT_QPA_PLATFORM leaves the default list
    // in place.
    const QString chosen = QString::fromLocal8Bit(environment("QT_QPA_PLATFORM").value_or(""));
    if (!chosen.isEmpty()) {
        platforms = chosen;
    }
    return argumentValue(arguments, QLatin1String("platform")).value_or(platforms);
}

bool waylandPluginInstalled() {
    // Looks for the plugin's file by name without loading it. displayChoices() gets the result as
    // a flag and so touches no folders itself.
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                        QStringLiteral("/platforms")};
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts)) {
        folders.append(folder + QStringLiteral("/platforms"));
    }
    // This variable names the plugin folder itself, so no "/platforms" is added. When it is unset
    // the entry is empty, and the loop must skip it because QDir takes an empty path as the
    // current folder.
    folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const QString& folder : std::as_const(folders)) {
        if (!folder.isEmpty() &&
            !QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty()) {
            return true;
        }
    }
    return false;
}

QString described(DisplayProbe::Answer answer) {
    switch (answer) {
        case DisplayProbe::Answer::Silent:
            return QStringLiteral("it accepts connections but does not answer");
        case DisplayProbe::Answer::BadName:
            return QStringLiteral("not a display name");
        case DisplayProbe::Answer::NoScreen:
            return QStringLiteral("the server has no such screen");
        // Answers is listed only to fill the switch: unreachableDisplay() returns before it would
        // describe that one.
        case DisplayProbe::Answer::Refused:
        case DisplayProbe::Answer::Answers:
            break;
    }
    return QStringLiteral("nothing answers there, or it does not let this user in");
}

// Null when the toolkit can open one of the displays it tries; else why not, one line.
QString unreachableDisplay(const QList<DisplayChoice>& choices) {
    QStringList reasons;
    for (const DisplayChoice& choice : choices) {
        const QString name = QString::fromLocal8Bit(choice.name);
        DisplayProbe::Answer answer = DisplayProbe::Answer::Refused;
        switch (choice.kind) {
            case DisplayChoice::NoneNeeded:
                return {};
            case DisplayChoice::NoWaylandPlugin:
                reasons << QStringLiteral("%1 (the toolkit has no Wayland plugin here)")
                               .arg(name.isEmpty() ? QStringLiteral("wayland-0") : name);
                // This goes on to the next display, while the breaks below only leave the switch,
                // so that the probe's answer is judged after it.
                continue;
            case DisplayChoice::X11:
                if (choice.name.isEmpty()) {
                    reasons << QStringLiteral("X11 (DISPLAY is not set)");
                    continue;
                }
                answer = DisplayProbe::probeX11(choice.name, kDisplayProbe);
                break;
            case DisplayChoice::Wayland:
                answer = DisplayProbe::probeWayland(
                    DisplayProbe::waylandSocket(choice.name, qgetenv("XDG_RUNTIME_DIR")),
                    kDisplayProbe);
                break;
        }
        if (answer == DisplayProbe::Answer::Answers) {
            return {};
        }
        // Only a Wayland choice can still have an empty name here, as a nameless X11 one was
        // passed over above. wayland-0 is the socket name Wayland clients fall back to.
        const QString shown = choice.name.isEmpty() ? QStringLiteral("wayland-0") : name;
        reasons << QStringLiteral("%1 (%2)").arg(shown, described(answer));
        // The toolkit would wait on this one without end instead of trying the next.
        if (answer == DisplayProbe::Answer::Silent) {
            break;
        }
    }
    // With no Wayland plugin and a refused ":0", the line reads "cannot reach the display
    // wayland-0 (the toolkit has no Wayland plugin here), nor :0 (nothing answers there, or it
    // does not let this user in)".
    return QStringLiteral("cannot reach the display ") + reasons.join(QStringLiteral(", nor "));
}

}  // namespace

// Connects to nothing: a non-empty display variable is enough, or a listed platform that draws
// without a server. A WAYLAND_DISPLAY that is set but empty does not count here, although
// platformList() accepts it.
bool hasDisplay(const Environment& environment, const QStringList& arguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const std::optional<QByteArray> value = environment(name);
        if (value && !value->isEmpty()) {
            return true;
        }
    }
    // The toolkit takes -platform (or --platform) before QT_QPA_PLATFORM; each names one
    // plugin or a ';'-separated list of them, with options after a ':'.
    QString platforms = QString::fromLocal8Bit(environment("QT_QPA_PLATFORM").value_or(""));
    platforms = argumentValue(arguments, QLatin1String("platform")).value_or(platforms);
    for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts)) {
        // The options are cut off before the lookup, so "vnc:size=800x600" is found as "vnc".
        if (displaylessPlatforms().contains(platform.section(u':', 0, 0).trimmed())) {
            return true;
        }
    }
    return false;
}

// Keeps the order of the platform list. With WAYLAND_DISPLAY=wayland-1, DISPLAY=:0 and no platform
// chosen, the list is "wayland;xcb" and the result is Wayland "wayland-1", then X11 ":0"; without
// the plugin the first becomes NoWaylandPlugin.
QList<DisplayChoice> displayChoices(const Environment& environment, const QStringList& arguments,
                                    bool waylandPluginInstalled) {
    QList<DisplayChoice> choices;
    const QString platforms = platformList(environment, arguments);
    for (const QString& entry : platforms.split(u';', Qt::SkipEmptyParts)) {
        const QString plugin = entry.section(u':', 0, 0).trimmed().toLower();
        if (plugin.isEmpty()) {
            continue;
        }
        if (plugin == QLatin1String("xcb")) {
            // The X11 plugin takes -display before DISPLAY.
            const std::optional<QString> named = argumentValue(arguments, QLatin1String("display"));
            choices.append({DisplayChoice::X11,
                            named ? named->toLocal8Bit() : environment("DISPLAY").value_or("")});
        } else if (plugin.startsWith(QLatin1String("wayland"))) {
            // The prefix test above also lets in variants such as "wayland-egl".
            choices.append(
                {waylandPluginInstalled ? DisplayChoice::Wayland : DisplayChoice::NoWaylandPlugin,
                 environment("WAYLAND_DISPLAY").value_or("")});
        } else {
            choices.append({DisplayChoice::NoneNeeded, plugin.toLocal8Bit()});
            // Nothing after this entry matters, because unreachableDisplay() returns as soon as it
            // meets NoneNeeded: "offscreen;xcb" yields one choice.
            break;
        }
    }
    return choices;
}

std::optional<int> beforeApplication(int argc, char** argv) {
    TerminationSignals::install();
    if (const std::optional<int> refused = EnvironmentRules::apply()) {
        return refused;
    }
    // The program name is copied too, because argumentValue() starts at index 1.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (!hasDisplay(EnvironmentRules::processEnvironment, arguments)) {
        tell(QStringLiteral("no display: start it from a desktop session"));
        return 1;
    }
    // The plugin folders are searched only when the platform list names wayland.
    const QList<DisplayChoice> choices = displayChoices(
        EnvironmentRules::processEnvironment, arguments,
        platformList(EnvironmentRules::processEnvironment, arguments).contains(u"wayland") &&
            waylandPluginInstalled());
    // Success is a null string, so the test is isNull().
    if (const QString problem = unreachableDisplay(choices); !problem.isNull()) {
        tell(problem);
        return 1;
    }

    // Reached only when a display answered or none is needed, so a refused start spends no time on
    // the bus.
    SessionBusProbe::avoidMuteSessionBus(kBusProbeMs);
    return std::nullopt;
}

}  // namespace StartupChecks
