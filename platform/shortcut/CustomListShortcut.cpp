/*
 * Keeps this program's shortcut as an entry among a desktop's custom shortcuts, on GNOME, Cinnamon
 * or MATE. A Layout holds what differs between the three, and the methods go by its values instead
 * of asking which desktop it is. read(), set() and remove() all begin with entries(), which loads
 * the custom shortcuts from the settings again. The order of writes matters: set() fills an entry
 * before the list names it, and remove() takes entries off the list before it clears them.
 */
#include "platform/shortcut/CustomListShortcut.h"

#include "platform/appearance/GSettingsKey.h"
#include "platform/shortcut/DconfFolder.h"
#include "platform/shortcut/GSettingsNode.h"

#include <QCoreApplication>

#include <set>

namespace {

// These two keys are used for all three layouts; the command's key differs ("action" on MATE), so
// it is part of the Layout.
const QString kNameKey = QStringLiteral("name");
const QString kBindingKey = QStringLiteral("binding");

}  // namespace

// The values go by position: desktop, list schema, list key, entry schema, command key, entry
// folder, whether the list holds full paths, and the schemas searched for conflicts. The
// descriptions of those schemas are just marked for translation here; holderOf() translates them
// when it builds its message.
CustomListShortcut::Layout CustomListShortcut::gnome() {
    return {
        QStringLiteral("GNOME"),
        "org.gnome.settings-daemon.plugins.media-keys",
        "custom-keybindings",
        "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding",
        "command",
        "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/",
        true,
        {{"org.gnome.desktop.wm.keybindings",
          QT_TRANSLATE_NOOP("CustomListShortcut", "GNOME's window manager")},
         {"org.gnome.mutter.keybindings",
          QT_TRANSLATE_NOOP("CustomListShortcut", "GNOME's window manager")},
         {"org.gnome.mutter.wayland.keybindings",
          QT_TRANSLATE_NOOP("CustomListShortcut", "GNOME's window manager")},
         {"org.gnome.shell.keybindings", QT_TRANSLATE_NOOP("CustomListShortcut", "GNOME Shell")},
         {"org.gnome.settings-daemon.plugins.media-keys",
          QT_TRANSLATE_NOOP("CustomListShortcut", "GNOME's media keys")}}};
}

// The false says that the list holds bare names such as "custom0", not paths; pathOf() and
// listedFor() convert between the two.
CustomListShortcut::Layout CustomListShortcut::cinnamon() {
    return {QStringLiteral("Cinnamon"),
            "org.cinnamon.desktop.keybindings",
            "custom-list",
            "org.cinnamon.desktop.keybindings.custom-keybinding",
            "command",
            "/org/cinnamon/desktop/keybindings/custom-keybindings/",
            false,
            {{"org.cinnamon.desktop.keybindings.wm",
              QT_TRANSLATE_NOOP("CustomListShortcut", "Cinnamon's window manager")},
             {"org.cinnamon.desktop.keybindings.media-keys",
              QT_TRANSLATE_NOOP("CustomListShortcut", "Cinnamon's media keys")},
             {"org.cinnamon.desktop.keybindings",
              QT_TRANSLATE_NOOP("CustomListShortcut", "Cinnamon")}}};
}

// The null list schema says that there is no list: the folders found under the entry folder are
// the entries. Code that uses the list schema has to test for null first, as listed(), set() and
// remove() do.
CustomListShortcut::Layout CustomListShortcut::mate() {
    return {QStringLiteral("MATE"),
            nullptr,
            "",
            "org.mate.control-center.keybinding",
            "action",
            "/org/mate/desktop/keybindings/",
            false,
            {{"org.mate.Marco.global-keybindings",
              QT_TRANSLATE_NOOP("CustomListShortcut", "MATE's window manager")},
             {"org.mate.Marco.window-keybindings",
              QT_TRANSLATE_NOOP("CustomListShortcut", "MATE's window manager")},
             {"org.mate.SettingsDaemon.plugins.media-keys",
              QT_TRANSLATE_NOOP("CustomListShortcut", "MATE's media keys")}}};
}

QString CustomListShortcut::mechanism() const {
    if (!m_layout.listSchema) {
        return QStringLiteral("%1's custom shortcuts (%2 under %3)")
            .arg(m_layout.desktop, QLatin1String(m_layout.entrySchema),
                 QString::fromUtf8(m_layout.entryFolder));
    }
    return QStringLiteral("%1's custom shortcuts (%2 %3)")
        .arg(m_layout.desktop, QLatin1String(m_layout.listSchema), QLatin1String(m_layout.listKey));
}

// The way back from listedFor(). Cinnamon's "custom0" becomes the entry folder followed by
// "custom0/", while GNOME's listed paths pass through unchanged.
QByteArray CustomListShortcut::pathOf(const QString& listed) const {
    if (m_layout.listHoldsPaths) {
        return listed.toUtf8();
    }
    // Cinnamon lists "custom0"; dconf names MATE's folder entries "custom0/".
    QByteArray path = m_layout.entryFolder + listed.toUtf8();
    // GSettings wants a path to end in '/'. MATE's names bring their own, so one is added just
    // where it is lacking.
    return path.endsWith('/') ? path : path + '/';
}

// Cuts off the entry folder and the final '/', so Cinnamon's path ending in "/custom0/" gives
// "custom0". The path must lie under the entry folder, as those set() builds do.
QString CustomListShortcut::listedFor(const QByteArray& path) const {
    return m_layout.listHoldsPaths
               ? QString::fromUtf8(path)
               : QString::fromUtf8(path.mid(m_layout.entryFolder.size()).chopped(1));
}

// nullopt is a failure, but an empty list is not: it is a desktop without custom shortcuts.
std::optional<QStringList> CustomListShortcut::listed(QString* error) const {
    if (!m_layout.listSchema) {
        std::optional<QStringList> children = DconfFolder::children(m_layout.entryFolder, error);
        if (children) {
            // Only folders are entries.
            children->removeIf([](const QString& child) { return !child.endsWith(u'/'); });
        }
        return children;
    }
    const std::optional<GSettingsNode> list = GSettingsNode::open(m_layout.listSchema);
    if (!list) {
        *error = QStringLiteral("%1's shortcut settings (%2) are not installed")
                     .arg(m_layout.desktop, QLatin1String(m_layout.listSchema));
        return std::nullopt;
    }
    return list->strings(QLatin1String(m_layout.listKey));
}

std::optional<std::vector<CustomListShortcut::Entry>> CustomListShortcut::entries(
    QString* error) const {
    // Asked first, so that a missing schema is one clear failure and not a list of blank entries.
    if (!GSettingsNode::installed(m_layout.entrySchema)) {
        *error = QStringLiteral("%1's shortcut settings (%2) are not installed")
                     .arg(m_layout.desktop, QLatin1String(m_layout.entrySchema));
        return std::nullopt;
    }
    const std::optional<QStringList> names = listed(error);
    if (!names) {
        return std::nullopt;
    }
    std::vector<Entry> found;
    for (const QString& name : *names) {
        Entry entry{name, pathOf(name), {}, {}, {}};
        // An entry the list names at a path GSettings cannot open is someone else's mistake:
        // left as it is, and never ours.
        if (const std::optional<GSettingsNode> node =
                GSettingsNode::open(m_layout.entrySchema, entry.path)) {
            // value(0) gives an empty string when the key yields nothing. The bindings are kept
            // whole, since holderOf() has to look at each of them.
            entry.name = node->strings(kNameKey).value(0);
            entry.command = node->strings(QLatin1String(m_layout.commandKey)).value(0);
            entry.bindings = node->strings(kBindingKey);
        }
        // An entry that could not be opened is added too, with blank fields. remove() rebuilds the
        // list from these entries, so one left out here would vanish from the user's list.
        found.push_back(entry);
    }
    return found;
}

// Describes the first entry that is ours. `where` is filled in even when the keys cannot be read,
// so a caller can tell an entry with odd keys from no entry at all.
GlobalShortcut::State CustomListShortcut::read() {
    State state;
    const std::optional<std::vector<Entry>> all = entries(&state.error);
    if (!all) {
        return state;
    }
    for (const Entry& entry : *all) {
        if (entry.ours()) {
            state.where = QString::fromUtf8(entry.path);
            // The first binding stands for the entry; if there is none, value(0) is empty and
            // parseExisting() gives nullopt.
            state.keys = Accelerator::parseExisting(entry.bindings.value(0));
            if (!state.keys) {
                // Ours, but emptied or changed by hand to keys this program does not write.
                state.error = entry.bindings.isEmpty()
                                  ? QString()
                                  : QStringLiteral(
                                        "the entry holds keys this program does not "
                                        "read: %1")
                                        .arg(entry.bindings.join(QStringLiteral(", ")));
            }
            return state;
        }
    }
    return state;
}

// Finds who else uses the keys, looking at the other custom shortcuts first and then at the
// desktop's own bindings. The first match is described for the user; an empty string means that
// none was found.
QString CustomListShortcut::holderOf(const Accelerator& keys, const std::vector<Entry>& all) const {
    for (const Entry& entry : all) {
        // Without this, setting the same keys a second time would be refused because of our own
        // entry.
        if (entry.ours()) {
            continue;
        }
        for (const QString& binding : entry.bindings) {
            // A binding that cannot be parsed is nullopt, which never equals a value, so
            // "disabled" does not clash with anything. Spelling does not matter either:
            // "<Primary><Alt>t" matches "<Control><Alt>t".
            if (Accelerator::parseExisting(binding) == keys) {
                return QCoreApplication::translate("CustomListShortcut",
                                                   "%1's custom shortcut \u201c%2\u201d (runs %3)")
                    .arg(m_layout.desktop, entry.name, entry.command);
            }
        }
    }
    for (const BindingSchema& schema : m_layout.bindingSchemas) {
        const std::optional<GSettingsNode> node = GSettingsNode::open(schema.id);
        // A schema that cannot be opened is passed over, so the search goes on with the others
        // instead of failing.
        if (!node) {
            continue;
        }
        for (const QString& key : node->keys()) {
            // On GNOME and Cinnamon the list itself sits in one of the schemas searched. It names
            // entries, not keys, and those entries were compared above.
            if (key == QLatin1String(m_layout.listKey)) {
                continue;
            }
            for (const QString& binding : node->strings(key)) {
                if (Accelerator::parseExisting(binding) == keys) {
                    return QCoreApplication::translate("CustomListShortcut",
                                                       "%1's key \u201c%2\u201d (%3)")
                        .arg(QCoreApplication::translate("CustomListShortcut", schema.what), key,
                             QLatin1String(schema.id));
                }
            }
        }
    }
    return {};
}

// Names the list schema and its key, or the entry schema where there is no list, so that the
// message says which setting did not take the write.
QString CustomListShortcut::notKept() const {
    return GSettingsKey::notKept(m_layout.listSchema
                                     ? QLatin1String(m_layout.listSchema) + QLatin1Char(' ') +
                                           QLatin1String(m_layout.listKey)
                                     : QLatin1String(m_layout.entrySchema));
}

// Conflicts are looked for before anything is written, so a refusal leaves the settings as they
// were. An entry of ours is used again, so a second call changes its keys instead of adding
// another.
GlobalShortcut::Result CustomListShortcut::set(const Accelerator& keys) {
    QString error;
    const std::optional<std::vector<Entry>> all = entries(&error);
    if (!all) {
        return {Result::Failed, error};
    }
    if (const QString holder = holderOf(keys, *all); !holder.isEmpty()) {
        return {Result::Refused, taken(keys, holder)};
    }
    const Entry* ours = nullptr;
    std::set<QByteArray> used;
    for (const Entry& entry : *all) {
        used.insert(entry.path);
        // Takes the first match, the same entry that read() reports. The pointer leads into `all`,
        // which must stay unchanged while it is in use.
        if (!ours && entry.ours()) {
            ours = &entry;
        }
    }
    QByteArray path;
    if (ours) {
        path = ours->path;
    } else {
        // Finds the lowest free number: with custom0 and custom2 in use, it passes over 0 and
        // stops at custom1. The test for an empty path is there to make the first turn run.
        for (int n = 0; path.isEmpty() || used.count(path); ++n) {
            path = m_layout.entryFolder + "custom" + QByteArray::number(n) + '/';
        }
    }
    std::optional<GSettingsNode> entry = GSettingsNode::open(m_layout.entrySchema, path);
    if (!entry) {
        return {Result::Failed, QStringLiteral("%1's entry %2 cannot be opened")
                                    .arg(m_layout.desktop, QString::fromUtf8(path))};
    }
    // The entry is whole before the list names it, so the desktop never binds half of it.
    const bool written = entry->setString(kNameKey, kName) &&
                         entry->setString(QLatin1String(m_layout.commandKey), kCommand) &&
                         (entry->isList(kBindingKey) ? entry->setStrings(kBindingKey, {keys.gtk()})
                                                     : entry->setString(kBindingKey, keys.gtk()));
    // The && chain stops at the first write that fails, and the list is then not touched. The
    // binding was written as a list or as a single string, whichever isList() reported for the
    // key.
    if (!written) {
        return {Result::Failed, notKept()};
    }
    // An entry of ours that was found needs no new listing, and MATE has no list to add to.
    // Otherwise the new entry goes at the end of the names already there, which are written back
    // with it.
    if (!ours && m_layout.listSchema) {
        std::optional<GSettingsNode> list = GSettingsNode::open(m_layout.listSchema);
        QStringList listed = list->strings(QLatin1String(m_layout.listKey));
        listed << listedFor(path);
        if (!list->setStrings(QLatin1String(m_layout.listKey), listed)) {
            return {Result::Failed, notKept()};
        }
    }
    return {Result::Done, QCoreApplication::translate("CustomListShortcut", "%1 runs %2 (%3, %4)")
                              .arg(keys.gtk(), kCommand, mechanism(), QString::fromUtf8(path))};
}

// Clears every entry that is ours, not just the first one that read() shows. Finding none is
// reported as Done, so the call can be repeated.
GlobalShortcut::Result CustomListShortcut::remove() {
    QString error;
    const std::optional<std::vector<Entry>> all = entries(&error);
    if (!all) {
        return {Result::Failed, error};
    }
    QStringList kept;
    std::vector<QByteArray> removed;
    for (const Entry& entry : *all) {
        if (entry.ours()) {
            removed.push_back(entry.path);
        } else {
            // Keeps the form the list used, not the path, because these names go back into it, in
            // their old order.
            kept << entry.listed;
        }
    }
    if (removed.empty()) {
        return {Result::Done, QCoreApplication::translate("CustomListShortcut",
                                                          "no shortcut of Lumenswap was set (%1)")
                                  .arg(mechanism())};
    }
    // The list comes first: if this write fails, the function returns with the entries still
    // filled in. The other way round, a failure here would leave the list naming entries already
    // cleared.
    if (m_layout.listSchema) {
        std::optional<GSettingsNode> list = GSettingsNode::open(m_layout.listSchema);
        if (!list || !list->setStrings(QLatin1String(m_layout.listKey), kept)) {
            return {Result::Failed, notKept()};
        }
    }
    for (const QByteArray& path : removed) {
        // Resetting a key brings back its default. On MATE this step is the whole removal, since a
        // dconf folder exists just as long as something is set in it. An entry that cannot be
        // opened is passed over.
        if (std::optional<GSettingsNode> entry = GSettingsNode::open(m_layout.entrySchema, path)) {
            for (const QString& key :
                 {kNameKey, QString::fromLatin1(m_layout.commandKey), kBindingKey}) {
                entry->reset(key);
            }
        }
    }
    return {Result::Done,
            QCoreApplication::translate("CustomListShortcut", "the shortcut was removed (%1)")
                .arg(mechanism())};
}
