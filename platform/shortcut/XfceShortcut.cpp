/*
 * Stores the toggle as a command property in xfconf, reached by blocking D-Bus calls to its
 * service. A shortcut is one property whose name holds the keys and whose value is the command, so
 * read() and remove() search the values for kCommand, and changing keys means writing a new
 * property and resetting the old one. Each section has a default and a custom set, and the custom
 * set's override flag decides which applies; set() goes through inUse() for its conflict check and
 * turns the custom set on before adding to it.
 */
#include "platform/shortcut/XfceShortcut.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

namespace {

const QString kService = QStringLiteral("org.xfce.Xfconf");
const QString kPath = QStringLiteral("/org/xfce/Xfconf");
const QString kInterface = QStringLiteral("org.xfce.Xfconf");
const QString kChannel = QStringLiteral("xfce4-keyboard-shortcuts");
const QString kCustomCommands = QStringLiteral("/commands/custom");
const QString kOverride = QStringLiteral("override");

QString property(const QString& base, const QString& name) {
    return base + QLatin1Char('/') + name;
}

// The accelerator a property under `base` is named for, or empty ("override" and the like).
QString acceleratorOf(const QString& base, const QString& path) {
    // With the base "/commands/custom" (16 characters) the name starts at 17, so
    // "/commands/custom/<Super>d" gives "<Super>d"; a path outside the base gives an empty string.
    return path.startsWith(base + QLatin1Char('/')) ? path.mid(base.size() + 1) : QString();
}

}  // namespace

QString XfceShortcut::mechanism() const {
    return QStringLiteral("Xfce's keyboard shortcuts (xfconf channel %1, %2)")
        .arg(kChannel, kCustomCommands);
}

// The map's keys are full property paths. nullopt means the service could not be asked, while a
// section that is not there yet is an empty map, which callers handle as having no entries.
std::optional<QVariantMap> XfceShortcut::properties(const QString& base, QString* error) const {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("GetAllProperties"));
    call << kChannel << base;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // A section that does not exist yet answers with an error of its own.
        if (reply.errorName().startsWith(QLatin1String("org.xfce.Xfconf.Error"))) {
            return QVariantMap();
        }
        *error = QStringLiteral("Xfce's settings service (xfconfd) cannot be asked: %1")
                     .arg(reply.errorMessage());
        return std::nullopt;
    }
    const QDBusArgument argument = reply.arguments().value(0).value<QDBusArgument>();
    QVariantMap map;
    argument >> map;
    return map;
}

bool XfceShortcut::setProperty(const QString& name, const QVariant& value, QString* error) const {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("SetProperty"));
    // The method takes a variant, so the value is wrapped; passed bare, it would go out as a plain
    // string or boolean and not fit the signature.
    call << kChannel << name << QVariant::fromValue(QDBusVariant(value));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        *error = QStringLiteral("Xfce's settings service did not take %1: %2")
                     .arg(name, reply.errorMessage());
        return false;
    }
    return true;
}

bool XfceShortcut::resetProperty(const QString& name, QString* error) const {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("ResetProperty"));
    // The last argument is the recursive flag: false resets this one property and not those below
    // it.
    call << kChannel << name << false;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        *error = QStringLiteral("Xfce's settings service did not remove %1: %2")
                     .arg(name, reply.errorMessage());
        return false;
    }
    return true;
}

// Gives the bindings that apply now: the custom set if its override flag is true, else the
// defaults. A missing flag reads as false, so an absent custom section also leads to the defaults;
// an error is passed on as nullopt.
std::optional<QVariantMap> XfceShortcut::inUse(const QString& section, QString* error) const {
    const QString custom = QLatin1Char('/') + section + QStringLiteral("/custom");
    std::optional<QVariantMap> found = properties(custom, error);
    if (!found || found->value(property(custom, kOverride)).toBool()) {
        return found;
    }
    return properties(QLatin1Char('/') + section + QStringLiteral("/default"), error);
}

GlobalShortcut::State XfceShortcut::read() {
    State state;
    const std::optional<QVariantMap> commands = properties(kCustomCommands, &state.error);
    if (!commands) {
        return state;
    }
    // The command is the only mark of ownership here, as a property carries no display name. The
    // map is ordered by key, so of several matches the first path in that order is reported.
    for (auto it = commands->cbegin(); it != commands->cend(); ++it) {
        if (it.value().toString() == kCommand) {
            state.where = it.key();
            state.keys = Accelerator::parseExisting(acceleratorOf(kCustomCommands, it.key()));
            return state;
        }
    }
    return state;
}

GlobalShortcut::Result XfceShortcut::set(const Accelerator& keys) {
    QString error;
    // Both sections are checked because the window manager's keys are kept apart from the
    // commands. Nothing is written until both have passed.
    for (const QString& section : {QStringLiteral("commands"), QStringLiteral("xfwm4")}) {
        const std::optional<QVariantMap> bindings = inUse(section, &error);
        if (!bindings) {
            return {Result::Failed, error};
        }
        for (auto it = bindings->cbegin(); it != bindings->cend(); ++it) {
            // inUse() may have returned either set, so the base is cut from the key itself:
            // "/commands/default/<Super>d" has the fields "", "commands" and "default" first,
            // which join to "/commands/default".
            const QString base = it.key().section(u'/', 0, 2);
            const std::optional<Accelerator> bound =
                Accelerator::parseExisting(acceleratorOf(base, it.key()));
            // A name that does not parse is nullopt and never equals the keys. An entry that
            // already runs kCommand is this program's own and no conflict.
            if (bound == keys && it.value().toString() != kCommand) {
                return {Result::Refused,
                        taken(keys, section == QLatin1String("xfwm4")
                                        ? QCoreApplication::translate("XfceShortcut",
                                                                      "Xfce's window manager (%1)")
                                              .arg(it.value().toString())
                                        : QCoreApplication::translate(
                                              "XfceShortcut", "Xfce's shortcut for \u201c%1\u201d")
                                              .arg(it.value().toString()))};
            }
        }
    }
    // Read on its own here, since inUse() may have answered with the defaults.
    const std::optional<QVariantMap> custom = properties(kCustomCommands, &error);
    if (!custom) {
        return {Result::Failed, error};
    }
    // Marking the custom set in use would drop Xfce's default commands: they come along.
    if (!custom->value(property(kCustomCommands, kOverride)).toBool()) {
        const std::optional<QVariantMap> defaults =
            properties(QStringLiteral("/commands/default"), &error);
        if (!defaults) {
            return {Result::Failed, error};
        }
        for (auto it = defaults->cbegin(); it != defaults->cend(); ++it) {
            const QString name = acceleratorOf(QStringLiteral("/commands/default"), it.key());
            if (!name.isEmpty() && name != kOverride && !custom->contains(it.key()) &&
                !setProperty(property(kCustomCommands, name), it.value(), &error)) {
                return {Result::Failed, error};
            }
        }
        // Set after the copying, so a copy that fails returns before the flag switches Xfce from
        // the defaults to the custom set.
        if (!setProperty(property(kCustomCommands, kOverride), true, &error)) {
            return {Result::Failed, error};
        }
    }
    const QString wanted = property(kCustomCommands, keys.gtk());
    // Other properties that run kCommand are reset, so the old keys stop working; one already at
    // `wanted` is left and simply written again below.
    for (auto it = custom->cbegin(); it != custom->cend(); ++it) {
        if (it.value().toString() == kCommand && it.key() != wanted &&
            !resetProperty(it.key(), &error)) {
            return {Result::Failed, error};
        }
    }
    if (!setProperty(wanted, kCommand, &error)) {
        return {Result::Failed, error};
    }
    return {Result::Done, QCoreApplication::translate("XfceShortcut", "%1 runs %2 (%3)")
                              .arg(keys.gtk(), kCommand, mechanism())};
}

GlobalShortcut::Result XfceShortcut::remove() {
    QString error;
    const std::optional<QVariantMap> custom = properties(kCustomCommands, &error);
    if (!custom) {
        return {Result::Failed, error};
    }
    bool removed = false;
    // Resets each match, not just the one read() would show. The override flag and the copied
    // defaults stay as they are, and finding no match still counts as Done.
    for (auto it = custom->cbegin(); it != custom->cend(); ++it) {
        if (it.value().toString() == kCommand) {
            if (!resetProperty(it.key(), &error)) {
                return {Result::Failed, error};
            }
            removed = true;
        }
    }
    return {Result::Done,
            removed ? QCoreApplication::translate("XfceShortcut", "the shortcut was removed (%1)")
                          .arg(mechanism())
                    : QCoreApplication::translate("XfceShortcut",
                                                  "no shortcut of Lumenswap was set (%1)")
                          .arg(mechanism())};
}
