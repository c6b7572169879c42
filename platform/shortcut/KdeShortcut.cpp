/*
 * Keeps the toggle's keys as an action in kglobalaccel, over blocking calls on the session bus,
 * and turns that service's press signal into pressed(). Setting keys goes in a fixed order: ask
 * who holds them, register the action, assign the keys, then compare them with what the service
 * reports back. A press reaches only a running process, so followPresses() makes an object whose
 * listen() subscribes to the signal and marks the action present again.
 */
#include "platform/shortcut/KdeShortcut.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>

namespace {

const QString kService = QStringLiteral("org.kde.kglobalaccel");
const QString kPath = QStringLiteral("/kglobalaccel");
const QString kInterface = QStringLiteral("org.kde.KGlobalAccel");
const QString kComponentInterface = QStringLiteral("org.kde.kglobalaccel.Component");

// kglobalaccel's flags for setShortcutKeys.
constexpr uint kSetPresent = 2;
constexpr uint kNoAutoloading = 4;

// A key sequence as kglobalaccel sends it: up to four key codes, unused ones 0.
struct KeySequence {
    QList<int> keys;
};

}  // namespace

Q_DECLARE_METATYPE(KeySequence)

namespace {

// Qt needs this pair of operators to carry the type over D-Bus. value(i, 0) does the padding: a
// single key k goes out as k, 0, 0, 0.
QDBusArgument& operator<<(QDBusArgument& argument, const KeySequence& sequence) {
    argument.beginStructure();
    argument.beginArray(QMetaType::fromType<int>());
    for (int i = 0; i < 4; ++i) {
        argument << sequence.keys.value(i, 0);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KeySequence& sequence) {
    sequence.keys.clear();
    argument.beginStructure();
    argument.beginArray();
    while (!argument.atEnd()) {
        int key = 0;
        argument >> key;
        // Dropping the padding turns k, 0, 0, 0 back into one key, which lets read() test for a
        // size of 1 and set() compare with what it asked for.
        if (key != 0) {
            sequence.keys << key;
        }
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<KeySequence>();
        qDBusRegisterMetaType<QList<KeySequence>>();
        return true;
    }();
    Q_UNUSED(registered);
}

// Each call is bounded below the bus's own 25 s (and above a daemon's start on a busy machine):
// the program follows presses from its event loop, which a daemon that does not answer must
// not hold for long.
constexpr int kCallTimeoutMs = 10000;

// Blocks until the reply or the timeout; a failure comes back as a message of type ErrorMessage.
// The types are registered first because Qt cannot marshal a KeySequence it does not know.
QDBusMessage call(const QString& method, const QVariantList& arguments) {
    registerTypes();
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, kCallTimeoutMs);
}

QString unreachable(const QDBusMessage& reply) {
    return QStringLiteral("KDE's shortcut service (kglobalaccel) cannot be asked: %1")
        .arg(reply.errorMessage());
}

QList<KeySequence> sequences(const QDBusMessage& reply) {
    QList<KeySequence> list;
    reply.arguments().value(0).value<QDBusArgument>() >> list;
    return list;
}

// The variant keeps the list's element type, so sequenceList({}) still goes out as an empty list
// of key sequences.
QVariant sequenceList(const QList<KeySequence>& list) {
    return QVariant::fromValue(list);
}

}  // namespace

// Together with kAction this identifies the stored action, so changing either leaves earlier keys
// under the old names. It also ends the object path in listen(), where D-Bus allows only letters,
// digits and underscores.
const QString KdeShortcut::kComponent = QStringLiteral("lumenswap");
const QString KdeShortcut::kAction = QStringLiteral("toggle-appearance");

QStringList KdeShortcut::actionId() {
    return {kComponent, kAction, QStringLiteral("Lumenswap"),
            QStringLiteral("Switch dark and light")};
}

QString KdeShortcut::mechanism() const {
    return QStringLiteral(
               "KDE's global shortcuts (kglobalaccel, component %1, action %2; the "
               "key works while Lumenswap runs)")
        .arg(kComponent, kAction);
}

GlobalShortcut::State KdeShortcut::read() {
    State state;
    const QDBusMessage reply = call(QStringLiteral("shortcutKeys"), {actionId()});
    if (reply.type() == QDBusMessage::ErrorMessage) {
        state.error = unreachable(reply);
        return state;
    }
    const QList<KeySequence> keys = sequences(reply);
    // Only the first sequence counts, and only if it is a single key. An action without keys
    // leaves `where` empty, as if nothing were set.
    if (!keys.isEmpty() && keys.first().keys.size() == 1) {
        state.keys = Accelerator::fromQtKey(keys.first().keys.first());
        // Filled in before the key is judged, since remove() goes by `where`: an action whose key
        // cannot be read can still be removed.
        state.where = kComponent + QLatin1Char('/') + kAction;
        if (!state.keys) {
            state.error = QStringLiteral("the action holds keys this program does not read");
        }
    }
    return state;
}

GlobalShortcut::Result KdeShortcut::set(const Accelerator& keys) {
    const int code = keys.qtKey();
    const QList<KeySequence> wanted{KeySequence{{code}}};
    const QDBusMessage holder =
        call(QStringLiteral("actionList"), {QVariant::fromValue(KeySequence{{code}})});
    if (holder.type() == QDBusMessage::ErrorMessage) {
        return {Result::Failed, unreachable(holder)};
    }
    const QStringList held = holder.arguments().value(0).toStringList();
    // The answer is read in actionId() order: two ids, then two display names, with the id
    // standing in for a missing name. Fewer than two items counts as nobody holding the keys, and
    // this program's own action is no conflict, so asking for the same keys again is not refused.
    if (held.size() >= 2 && (held.at(0) != kComponent || held.at(1) != kAction)) {
        const QString action = held.value(3, held.at(1));
        const QString component = held.value(2, held.at(0));
        return {Result::Refused,
                taken(keys, QCoreApplication::translate("KdeShortcut",
                                                        "KDE's shortcut \u201c%1\u201d of %2")
                                .arg(action, component))};
    }
    const QDBusMessage registered = call(QStringLiteral("doRegister"), {actionId()});
    if (registered.type() == QDBusMessage::ErrorMessage) {
        return {Result::Failed, unreachable(registered)};
    }
    // kNoAutoloading makes the service take the keys given here rather than restore the ones it
    // has stored.
    const QDBusMessage reply =
        call(QStringLiteral("setShortcutKeys"),
             {actionId(), sequenceList(wanted), kSetPresent | kNoAutoloading});
    if (reply.type() == QDBusMessage::ErrorMessage) {
        return {Result::Failed, unreachable(reply)};
    }
    const QList<KeySequence> kept = sequences(reply);
    // The reply holds the keys as assigned. If the first sequence is not the one code asked for,
    // this is a failure even though the call itself worked.
    if (kept.isEmpty() || kept.first().keys != wanted.first().keys) {
        return {Result::Failed,
                QStringLiteral("kglobalaccel did not keep %1 for Lumenswap").arg(keys.gtk())};
    }
    return {Result::Done,
            QCoreApplication::translate("KdeShortcut", "%1 switches dark and light (%2)")
                .arg(keys.gtk(), mechanism())};
}

GlobalShortcut::Result KdeShortcut::remove() {
    const State state = read();
    if (state.where.isEmpty()) {
        return state.error.isEmpty()
                   ? Result{Result::Done,
                            QCoreApplication::translate("KdeShortcut",
                                                        "no shortcut of Lumenswap was set (%1)")
                                .arg(mechanism())}
                   : Result{Result::Failed, state.error};
    }
    // Both calls are made before either reply is looked at, so unregistering is tried even if
    // clearing failed; the loop then reports the first error.
    const QDBusMessage cleared = call(QStringLiteral("setShortcutKeys"),
                                      {actionId(), sequenceList({}), kSetPresent | kNoAutoloading});
    const QDBusMessage removed = call(QStringLiteral("unregister"), {kComponent, kAction});
    for (const QDBusMessage& reply : {cleared, removed}) {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            return {Result::Failed, unreachable(reply)};
        }
    }
    return {Result::Done,
            QCoreApplication::translate("KdeShortcut", "the shortcut was removed (%1)")
                .arg(mechanism())};
}

std::unique_ptr<ShortcutPresses> KdeShortcut::followPresses() {
    auto presses = std::make_unique<KdeShortcutPresses>();
    if (!presses->listen()) {
        return nullptr;
    }
    return presses;
}

KdeShortcutPresses::KdeShortcutPresses(QObject* parent) : ShortcutPresses(parent) {}

bool KdeShortcutPresses::listen() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    // The component's object exists once the action is registered; the match rule does not
    // need it to.
    const bool following =
        bus.connect(kService, QStringLiteral("/component/") + KdeShortcut::kComponent,
                    kComponentInterface, QStringLiteral("globalShortcutPressed"), this,
                    SLOT(globalShortcutPressed(QString, QString, qlonglong)));
    // The signal is subscribed to before the action is marked present, so no press falls between
    // the two steps. Without keys there is nothing to mark, and the subscription alone decides the
    // result.
    KdeShortcut shortcut;
    if (shortcut.read().keys) {
        // Present again with the keys kept (autoloading), so presses reach this process.
        call(QStringLiteral("doRegister"), {KdeShortcut::actionId()});
        // Leaving out kNoAutoloading is what saves the keys: with it, the empty list would clear
        // them, as it does in remove().
        call(QStringLiteral("setShortcutKeys"),
             {KdeShortcut::actionId(), sequenceList({}), kSetPresent});
    }
    return following;
}

// listen() names this slot by a text signature that is matched at run time, so its name and
// parameter types must change in both places. The signal covers the whole component, hence the
// test for the action.
void KdeShortcutPresses::globalShortcutPressed(const QString& component, const QString& action,
                                               qlonglong) {
    if (component == KdeShortcut::kComponent && action == KdeShortcut::kAction) {
        Q_EMIT pressed();
    }
}
