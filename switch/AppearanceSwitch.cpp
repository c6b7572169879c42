#include "switch/AppearanceSwitch.h"

#include "platform/script/AppleScript.h"
#include "platform/core/Bundle.h"
#include "platform/core/Notices.h"
#include "platform/core/SessionLock.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <chrono>

namespace AppearanceSwitch {

namespace {

// Longer than any switch takes (a desktop tool is ended after 10 s, and a switch runs it a few
// times), short enough that a stuck one does not hold the others for good.
constexpr std::chrono::milliseconds kLockTimeout{30000};

// The menu item's switch, as the menu has always run it: five lines, each indented by 35
// spaces, no line feed after the last.
// clang-format off
#define LUMENSWAP_SCRIPT_INDENT "                                   "
constexpr char toggleScript[] =
    LUMENSWAP_SCRIPT_INDENT "tell application \"System Events\"\n"
    LUMENSWAP_SCRIPT_INDENT "tell appearance preferences\n"
    LUMENSWAP_SCRIPT_INDENT "set dark mode to not dark mode\n"
    LUMENSWAP_SCRIPT_INDENT "end tell\n"
    LUMENSWAP_SCRIPT_INDENT "end tell";
// clang-format on
#undef LUMENSWAP_SCRIPT_INDENT
static_assert(sizeof(toggleScript) - 1 == 284, "the toggle script is 284 characters");

QString preferencesScript(const char* statement) {
    return QStringLiteral(
               "tell application \"System Events\"\n"
               "tell appearance preferences\n"
               "%1\n"
               "end tell\n"
               "end tell")
        .arg(QLatin1String(statement));
}

Outcome execute(const QString& source) {
    AppleScript script(source);
    QVariantMap errorInfo;
    const QVariant result = script.executeAndReturnError(&errorInfo);
    Outcome outcome;
    if (result.isValid()) {
        outcome.ok = true;
        if (result.typeId() == QMetaType::Bool) {
            outcome.dark = result.toBool();
        }
        return outcome;
    }
    outcome.errorNumber = errorInfo.value(QStringLiteral("errorNumber")).toInt();
    const QString brief = errorInfo.value(QStringLiteral("errorBriefMessage")).toString();
    outcome.reason =
        brief.isEmpty() ? errorInfo.value(QStringLiteral("errorMessage")).toString() : brief;
    // The menu item's own cause, so a failure is told once whichever way it came.
    outcome.cause = QStringLiteral("switch:%1:%2").arg(outcome.errorNumber).arg(brief);
    return outcome;
}

}  // namespace

QString scriptFor(Request request) {
    switch (request) {
        case Request::Dark:
            return preferencesScript("set dark mode to true");
        case Request::Light:
            return preferencesScript("set dark mode to false");
        case Request::Toggle:
            break;
    }
    return QString::fromLatin1(toggleScript);
}

Outcome run(Request request) {
    // Every process of the session switches in turn (the running instance, a command line
    // that found none, another user's tool aside): each reads what the one before it wrote.
    const SessionLock lock(Bundle::main().bundleIdentifier() + QStringLiteral(".switch"),
                           kLockTimeout);
    if (!lock.isHeld()) {
        Outcome outcome;
        outcome.reason = lock.failureReason();
        outcome.cause = QStringLiteral("switch:lock");
        return outcome;
    }
    // A toggle reads the side it leaves; a request for one side reads it first.
    std::optional<bool> before;
    if (request != Request::Toggle) {
        before = execute(preferencesScript("get dark mode")).dark;
    }
    Outcome outcome = execute(scriptFor(request));
    outcome.changed =
        outcome.ok && outcome.dark && (request == Request::Toggle || before != outcome.dark);
    return outcome;
}

Outcome read() {
    Outcome outcome = execute(preferencesScript("get dark mode"));
    if (outcome.ok && !outcome.dark) {
        outcome.ok = false;
        outcome.reason = QCoreApplication::translate("AppearanceSwitch",
                                                     "The desktop gave no dark or light setting.");
        outcome.cause = QStringLiteral("read:no-value");
    }
    return outcome;
}

void reportFailure(const Outcome& outcome) {
    Notices::report(
        outcome.cause,
        QCoreApplication::translate("AppearanceSwitch", "The appearance was not switched"),
        outcome.reason +
            QCoreApplication::translate("AppearanceSwitch",
                                        "\nRun \u201clumenswap --diagnose\u201d to see what each "
                                        "part of the desktop reports."));
}

}  // namespace AppearanceSwitch
