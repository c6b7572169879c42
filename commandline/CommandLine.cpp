#include "commandline/CommandLine.h"

#include "switch/AppearanceSwitch.h"
#include "commandline/ApplicationModule.h"
#include "hooks/SwitchHooks.h"
#include "platform/core/Bundle.h"
#include "platform/core/Translations.h"
#include "platform/core/EnvironmentRules.h"
#include "platform/core/Notices.h"
#include "platform/core/Watchdog.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/instance/SessionBusProbe.h"
#include "platform/instance/SingleInstance.h"
#include "platform/shortcut/GlobalShortcut.h"
#include "schedule/HeldChoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace CommandLine {

namespace {

// A healthy bus answers in well under a millisecond; this only bounds a mute one.
constexpr int kBusProbeMs = 2000;
// For the connection's set-up once the probe found the bus answering.
constexpr std::chrono::milliseconds kBusConnectLimit{3000};

struct Option {
    Command command;
    const char* name;
    const char* description;
};

constexpr Option kOptions[] = {
    {Command::Toggle, "toggle",
     QT_TRANSLATE_NOOP("CommandLine", "Switch between dark and light appearance.")},
    {Command::Dark, "dark", QT_TRANSLATE_NOOP("CommandLine", "Switch to dark appearance.")},
    {Command::Light, "light", QT_TRANSLATE_NOOP("CommandLine", "Switch to light appearance.")},
    {Command::Status, "status", QT_TRANSLATE_NOOP("CommandLine", "Print \"dark\" or \"light\".")},
    {Command::Diagnose, "diagnose",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Tell what each part of the desktop reports and what a switch would change.")},
    {Command::Schedule, "schedule",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Print the schedule, its place, the day's switches (today, or the day --on names) and the "
         "next switch.")},
    {Command::Shortcut, "shortcut",
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "[KEYS] Set the desktop's global shortcut for --toggle to KEYS (e.g. '<Super>d'), remove "
         "it with 'none', or alone print what is set and where.")},
    {Command::Version, "version", QT_TRANSLATE_NOOP("CommandLine", "Print the version.")},
    {Command::Help, "help", QT_TRANSLATE_NOOP("CommandLine", "Print this help.")},
};

void describe(QCommandLineParser& parser) {
    // "-toggle" means "--toggle", not seven one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Switches the whole desktop between dark and light appearance. Without options it "
        "starts in the tray; a second start shows the running one."));
    for (const Option& option : kOptions) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name),
                               QCoreApplication::translate("CommandLine", option.description)));
    }
    parser.addOption(QCommandLineOption(
        QStringLiteral("on"),
        QCoreApplication::translate("CommandLine", "With --schedule: the day to show."),
        QStringLiteral("YYYY-MM-DD")));
}

void printError(const QString& text) {
    std::fprintf(stderr, "lumenswap: %s\n", qPrintable(Notices::brief(text)));
}

int fail(const AppearanceSwitch::Outcome& outcome) {
    printError(outcome.reason.isEmpty()
                   ? QCoreApplication::translate("CommandLine", "the appearance was not switched")
                   : outcome.reason);
    return 1;
}

// Connects to the session bus, or ends the process with status 1 when the bus accepted the
// probe and then stopped answering: the connection's set-up would wait for it without end.
void connectToSessionBus() {
    const Watchdog stuck(kBusConnectLimit, [] {
        printError(QCoreApplication::translate("CommandLine",
                                               "the session bus (%1) stopped answering while "
                                               "this command connected to it; nothing was done")
                       .arg(QString::fromLocal8Bit(SessionBusProbe::sessionAddress())));
        return 1;
    });
    InstanceForwarding::connectToSessionBus();
}

// A running instance switches itself, so its menu, its D-Bus property and its notices stay
// right; without one, or when it cannot be reached, the switch is made here.
int runSwitch(AppearanceSwitch::Request request) {
    const QString identifier = Bundle::main().bundleIdentifier();
    if (SingleInstance::isRunning(identifier)) {
        connectToSessionBus();
        const InstanceForwarding::Reply reply =
            request == AppearanceSwitch::Request::Toggle
                ? InstanceForwarding::call(identifier, QStringLiteral("Toggle"))
                : InstanceForwarding::call(identifier, QStringLiteral("SetDark"),
                                           {request == AppearanceSwitch::Request::Dark});
        if (reply.delivery == InstanceForwarding::Reply::Answered) {
            return 0;
        }
        if (reply.delivery == InstanceForwarding::Reply::Refused) {
            printError(reply.error);
            return 1;
        }
        if (!reply.error.isEmpty()) {
            printError(QCoreApplication::translate("CommandLine", "%1; switching here instead")
                           .arg(reply.error));
        }
    }
    const AppearanceSwitch::Outcome outcome = AppearanceSwitch::run(request);
    if (!outcome.ok) {
        return fail(outcome);
    }
    // A choice by hand: a schedule leaves it be until its next switch, as when the running
    // instance makes it.
    if (outcome.dark) {
        HeldChoices::save({*outcome.dark, QDateTime::currentDateTimeUtc()});
    }
    // Waited for, each within its bound: the process that switched is the one that runs them.
    if (outcome.changed) {
        SwitchHooks::run(*outcome.dark);
    }
    return 0;
}

void printShortcutState(GlobalShortcut& shortcut) {
    for (const auto& [label, value] : shortcut.describe()) {
        std::printf("%s: %s\n", qPrintable(label), qPrintable(value));
    }
}

// --shortcut: 0 when done (or the line to add is printed), 1 when the desktop refused or
// failed, 2 for keys that are not keys.
int runShortcut(const Parsed& parsed) {
    const std::unique_ptr<GlobalShortcut> shortcut = GlobalShortcut::current();
    if (!shortcut) {
        printError(QCoreApplication::translate(
                       "CommandLine",
                       "this desktop (%1) has no shortcut settings Lumenswap knows; add a "
                       "shortcut that runs '%2' in its keyboard settings")
                       .arg(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), GlobalShortcut::kCommand));
        return 1;
    }
    std::optional<Accelerator> keys;
    const bool removing = parsed.keys == QLatin1String("none");
    if (parsed.keysGiven && !removing) {
        QString error;
        keys = Accelerator::parse(parsed.keys, &error);
        if (!keys) {
            printError(QCoreApplication::translate("CommandLine", "'%1' is not a shortcut: %2")
                           .arg(parsed.keys, error));
            std::fprintf(
                stderr, "%s\n",
                qPrintable(QCoreApplication::translate("CommandLine", "Try 'lumenswap --help'.")));
            return 2;
        }
    }
    connectToSessionBus();
    if (!parsed.keysGiven) {
        const GlobalShortcut::State state = shortcut->read();
        if (!state.error.isEmpty() && !state.keys && state.where.isEmpty()) {
            printError(state.error);
            return 1;
        }
        printShortcutState(*shortcut);
        return 0;
    }
    const GlobalShortcut::Result result = removing ? shortcut->remove() : shortcut->set(*keys);
    switch (result.status) {
        case GlobalShortcut::Result::Done:
            std::printf("%s\n", qPrintable(result.message));
            return 0;
        case GlobalShortcut::Result::Manual:
            // The line alone on standard output, so it can be appended to the file.
            std::fprintf(
                stderr, "lumenswap: %s; %s\n", qPrintable(shortcut->mechanism()),
                qPrintable(
                    removing ? QCoreApplication::translate("CommandLine", "nothing was changed")
                             : QCoreApplication::translate("CommandLine", "add this line to it:")));
            std::printf("%s\n", qPrintable(result.message));
            return 0;
        case GlobalShortcut::Result::Refused:
        case GlobalShortcut::Result::Failed:
            break;
    }
    printError(result.message);
    return 1;
}

int runStatus() {
    const AppearanceSwitch::Outcome outcome = AppearanceSwitch::read();
    if (!outcome.ok) {
        printError(outcome.reason);
        return 1;
    }
    std::printf("%s\n", *outcome.dark ? "dark" : "light");
    return 0;
}

}  // namespace

Parsed parse(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    Parsed parsed;
    // "--shortcut=KEYS" reads as "--shortcut KEYS": the option takes its keys as an argument
    // of its own, since without them it prints what is set.
    QStringList split;
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = argument.left(equals);
        if (equals > 0 &&
            (name == QLatin1String("--shortcut") || name == QLatin1String("-shortcut"))) {
            split << name << argument.mid(equals + 1);
        } else {
            split << argument;
        }
    }
    if (!parser.parse(split)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (parser.isSet(QStringLiteral("shortcut")) && parser.positionalArguments().size() <= 1) {
        parsed.keysGiven = parser.positionalArguments().size() == 1;
        parsed.keys = parser.positionalArguments().value(0);
    } else if (!parser.positionalArguments().isEmpty()) {
        parsed.error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst());
        return parsed;
    }
    QStringList given;
    for (const Option& option : kOptions) {
        if (parser.isSet(QString::fromLatin1(option.name))) {
            given << QStringLiteral("--") + QString::fromLatin1(option.name);
            parsed.command = option.command;
        }
    }
    if (given.size() > 1) {
        parsed.command = Command::Launch;
        parsed.error = QCoreApplication::translate("CommandLine", "Choose one of %1.")
                           .arg(given.join(QStringLiteral(", ")));
        return parsed;
    }
    if (parser.isSet(QStringLiteral("on"))) {
        if (parsed.command != Command::Schedule) {
            parsed.command = Command::Launch;
            parsed.error = QCoreApplication::translate("CommandLine", "--on goes with --schedule.");
            return parsed;
        }
        parsed.onDate = parser.value(QStringLiteral("on"));
    }
    return parsed;
}

QString helpText() {
    QCommandLineParser parser;
    describe(parser);
    QString text = parser.helpText();
    // Qt names the program by the running binary; the help is about the installed name.
    const int firstLineEnd = text.indexOf(u'\n');
    return QCoreApplication::translate("CommandLine", "Usage: lumenswap [options]") +
           text.mid(firstLineEnd);
}

int run(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const Parsed parsed = parse(arguments);
    if (!parsed.error.isEmpty()) {
        // The parse ran before any application existed, so untranslated; the process ends
        // here, so a core application of its own costs nothing, and a second parse gives the
        // error in the session's language (the parser's own texts from the toolkit's catalogue).
        QCoreApplication app(argc, argv);
        Translations::install(&app, true);
        printError(parse(arguments).error);
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QCoreApplication::translate("CommandLine", "Try 'lumenswap --help'.")));
        return 2;
    }
    // Every way in that reads or writes settings follows the start's rules for HOME and the
    // XDG folders, before anything (GLib above all) has read them.
    if (parsed.command != Command::Help && parsed.command != Command::Version) {
        if (const std::optional<int> refused = EnvironmentRules::apply()) {
            return *refused;
        }
    }
    if (parsed.command == Command::Launch) {
        return ApplicationModule::runApplication(argc, argv);
    }
    // A bus that accepts and never answers would hold every call on it: found out first, it
    // is left alone and each call fails at once.
    if (parsed.command == Command::Diagnose) {
        SessionBusProbe::avoidMuteSessionBus(kBusProbeMs, "what is on the bus is not asked");
    } else if (parsed.command != Command::Help && parsed.command != Command::Version &&
               parsed.command != Command::Schedule) {
        SessionBusProbe::avoidMuteSessionBus(
            kBusProbeMs, "a running Lumenswap is not asked; the desktop's settings are used here");
    }
    // Nearly as quick as setting the key by hand: no windows, no tray, no interface file.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumenswap"));
    Translations::install(&app, false);
    switch (parsed.command) {
        case Command::Help:
            std::printf("%s", qPrintable(helpText()));
            return 0;
        case Command::Version:
            std::printf("lumenswap %s\n", qPrintable(Bundle::main()
                                                         .objectForInfoDictionaryKey(QStringLiteral(
                                                             "CFBundleShortVersionString"))
                                                         .toString()));
            return 0;
        case Command::Toggle:
            return runSwitch(AppearanceSwitch::Request::Toggle);
        case Command::Dark:
            return runSwitch(AppearanceSwitch::Request::Dark);
        case Command::Light:
            return runSwitch(AppearanceSwitch::Request::Light);
        case Command::Status:
            return runStatus();
        case Command::Diagnose: {
            connectToSessionBus();
            const int status = ApplicationModule::printDiagnosis();
            // The report is whole, but part of the desktop could not be asked.
            return status == 0 && !SessionBusProbe::silencedAddress().isEmpty() ? 1 : status;
        }
        case Command::Schedule:
            return ApplicationModule::printSchedule(parsed.onDate);
        case Command::Shortcut:
            return runShortcut(parsed);
        case Command::Launch:
            break;
    }
    return 0;
}

}  // namespace CommandLine
