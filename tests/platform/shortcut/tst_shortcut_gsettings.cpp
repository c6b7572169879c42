// Before any Qt header: GDBus has members named "signals".
#include <gio/gio.h>

#include "platform/shortcut/GSettingsNode.h"
#include "platform/shortcut/GlobalShortcut.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

// The same path is looked for in initTestCase() and given to the private bus as the program to
// run, so a machine that keeps dconf-service elsewhere skips the tests.
const QString kDconf = QStringLiteral("/usr/libexec/dconf-service");

// Where each GSettings desktop keeps its custom entries, and one key of its window manager and
// of its media keys.
struct Desktop {
    // Opened together with a path, because one schema describes each of the custom entries and
    // only the path tells them apart.
    const char* entrySchema;
    // Ends with a slash, so that adding "custom0/" gives a whole path; GSettings wants paths that
    // begin and end with one.
    QByteArray folder;
    const char* commandKey;
    const char* listSchema;  // nullptr: no list (MATE)
    // Empty for MATE, where it goes unread: the code that uses it looks at listSchema first.
    const char* listKey;
    // True when the list names entries by their whole path, as in
    // ".../custom-keybindings/custom0/"; false when it holds just the last part, "custom0".
    bool listHoldsPaths;
    const char* wmSchema;
    const char* mediaSchema;
};

// Compares the whole variable, not its colon-separated parts. "MATE" picks the second set of
// names, while "ubuntu:GNOME", any other value or an unset variable falls through to GNOME's.
Desktop desktop() {
    const QByteArray name = qgetenv("XDG_CURRENT_DESKTOP");
    if (name == "X-Cinnamon") {
        return {"org.cinnamon.desktop.keybindings.custom-keybinding",
                "/org/cinnamon/desktop/keybindings/custom-keybindings/",
                "command",
                "org.cinnamon.desktop.keybindings",
                "custom-list",
                false,
                "org.cinnamon.desktop.keybindings.wm",
                "org.cinnamon.desktop.keybindings.media-keys"};
    }
    if (name == "MATE") {
        return {"org.mate.control-center.keybinding",
                "/org/mate/desktop/keybindings/",
                "action",
                nullptr,
                "",
                false,
                "org.mate.Marco.window-keybindings",
                "org.mate.SettingsDaemon.plugins.media-keys"};
    }
    return {"org.gnome.settings-daemon.plugins.media-keys.custom-keybinding",
            "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/",
            "command",
            "org.gnome.settings-daemon.plugins.media-keys",
            "custom-keybindings",
            true,
            "org.gnome.desktop.wm.keybindings",
            "org.gnome.settings-daemon.plugins.media-keys"};
}

// Asks the schema which type the key has, because the desktops differ: "<Super>q" is stored as the
// list {"<Super>q"} under a list key and as the bare string otherwise. The result is false when
// the write is refused.
bool writeBinding(GSettingsNode& node, const QString& key, const QString& binding) {
    return node.isList(key) ? node.setStrings(key, {binding}) : node.setString(key, binding);
}

// Ends the whole run on a spelling that does not parse, as that is a mistake in the test and not a
// result. QVERIFY cannot be used here: it leaves the function with a plain return, and this one
// has a value to give.
Accelerator keys(const char* text) {
    QString error;
    const std::optional<Accelerator> parsed = Accelerator::parse(QString::fromLatin1(text), &error);
    if (!parsed) {
        qFatal("bad keys in the test: %s", qPrintable(error));
    }
    return *parsed;
}

}  // namespace

// GNOME's, Cinnamon's or MATE's custom shortcuts (chosen by the build) on dconf-service and the
// desktops' own schemas, on a private bus: this program's entry set, changed and removed beside
// another program's, which stays as it was; keys the desktop holds are refused.
class TestShortcutGSettings : public QObject {
    Q_OBJECT

private:
    // Read once, when the test object is built, so XDG_CURRENT_DESKTOP has to be set before the
    // program starts its tests.
    const Desktop m_desktop = desktop();
    std::unique_ptr<PrivateSessionBus> m_bus;
    // A reference of this test's own, taken in initTestCase() and given back in cleanupTestCase().
    GDBusConnection* m_glibBus = nullptr;
    std::unique_ptr<GlobalShortcut> m_shortcut;
    // Path of the entry that plays the other program's, the folder plus "custom0/"; empty until
    // initTestCase() has run.
    QByteArray m_otherPath;

    // Opens the list afresh at each call. MATE has none and gives an empty list, so comparing two
    // readings still holds there, and the checks on its size are guarded by listSchema.
    QStringList listed() const {
        return m_desktop.listSchema ? GSettingsNode::open(m_desktop.listSchema)
                                          ->strings(QLatin1String(m_desktop.listKey))
                                    : QStringList();
    }
    std::optional<GSettingsNode> entry(const QByteArray& path) const {
        return GSettingsNode::open(m_desktop.entrySchema, path);
    }
    // The other program's entry, as that program wrote it.
    void checkOtherUntouched() const {
        std::optional<GSettingsNode> other = entry(m_otherPath);
        // A failed check in a helper leaves only the helper. The failure is still recorded for the
        // test function, which goes on with its next line.
        QVERIFY(other);
        // strings() is used for plain string keys too; one stored string reads as a list of one.
        QCOMPARE(other->strings(QStringLiteral("name")), QStringList{"Terminal"});
        QCOMPARE(other->strings(QLatin1String(m_desktop.commandKey)),
                 QStringList{"x-terminal-emulator"});
        // Compared in the spelling it was written with. Had the entry been rewritten in the order
        // and names this program uses for its own, this would show it.
        QCOMPARE(other->strings(QStringLiteral("binding")), QStringList{"<Primary><Alt>t"});
        if (m_desktop.listSchema) {
            QVERIFY(listed().contains(m_desktop.listHoldsPaths ? QString::fromUtf8(m_otherPath)
                                                               : QStringLiteral("custom0")));
        }
    }

private Q_SLOTS:
    void initTestCase() {
        if (!QFileInfo::exists(kDconf)) {
            QSKIP("dconf-service is not installed (scripts/bootstrap.sh)");
        }
        if (!GSettingsNode::installed(m_desktop.entrySchema)) {
            QSKIP("the desktop's shortcut schemas are not installed (scripts/bootstrap.sh)");
        }
        // GLib chooses its settings backend once, at first use, so this has to stand before the
        // first node is opened.
        qputenv("GSETTINGS_BACKEND", "dconf");
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        QVERIFY(m_bus->addService(QStringLiteral("ca.desrt.dconf"), {kDconf}));
        // GLib raises SIGTERM in a process whose session bus closes under it.
        m_glibBus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        QVERIFY(m_glibBus);
        // GLib hands the same session connection to whoever asks for it in this process, so the
        // setting made here also holds for GLib code that asks later. It must be made while the
        // private bus is still up.
        g_dbus_connection_set_exit_on_close(m_glibBus, FALSE);
        m_shortcut = GlobalShortcut::current();
        QVERIFY(m_shortcut);

        // Another program's custom shortcut, in the first place.
        m_otherPath = m_desktop.folder + "custom0/";
        std::optional<GSettingsNode> other = entry(m_otherPath);
        QVERIFY(other);
        QVERIFY(other->setString(QStringLiteral("name"), QStringLiteral("Terminal")));
        QVERIFY(other->setString(QLatin1String(m_desktop.commandKey),
                                 QStringLiteral("x-terminal-emulator")));
        QVERIFY(writeBinding(*other, QStringLiteral("binding"), QStringLiteral("<Primary><Alt>t")));
        if (m_desktop.listSchema) {
            // Replaces the whole list with one element, so setChangeRemove() starts from a known
            // list: the full path for GNOME, "custom0" for Cinnamon.
            QVERIFY(GSettingsNode::open(m_desktop.listSchema)
                        ->setStrings(QLatin1String(m_desktop.listKey),
                                     {m_desktop.listHoldsPaths ? QString::fromUtf8(m_otherPath)
                                                               : QStringLiteral("custom0")}));
        }
    }
    // Also runs after a skip, when the three members are still null and each step does nothing.
    // The shortcut goes before the bus it was made on. The GLib connection goes last: if it were
    // dropped earlier, a new one could be made with exit-on-close switched on again.
    void cleanupTestCase() {
        m_shortcut.reset();
        m_bus.reset();
        g_clear_object(&m_glibBus);
    }

    // A row with an empty key changes nothing beforehand and relies on what is already there: the
    // entry from initTestCase() or a default in the desktop's schema.
    void keysTheDesktopHoldsAreRefused_data() {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("key");  // set to `stored` first, unless empty
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("holder");  // in the refusal
        // Stored as "<Primary><Alt>t" and typed as "<Control><Alt>T": the refusal needs Primary
        // and Control to count as one modifier and the letter's case to be ignored.
        QTest::newRow("another program's entry")
            << ""
            << ""
            << ""
            << "<Control><Alt>T"
            << "\u201cTerminal\u201d (runs x-terminal-emulator)";
        // Nothing is stored for this key, so the refusal has to come from the default value in the
        // window manager's schema.
        QTest::newRow("window manager default") << ""
                                                << ""
                                                << ""
                                                << "<Alt>F4"
                                                << "\u201cclose\u201d";
        // Mod4 and Super name the same modifier here, so comparing the stored text with the typed
        // text would miss the clash.
        QTest::newRow("window manager, its own spelling") << m_desktop.wmSchema << "minimize"
                                                          << "<Mod4>q"
                                                          << "<Super>q"
                                                          << "\u201cminimize\u201d";
        QTest::newRow("media keys") << m_desktop.mediaSchema << "calculator"
                                    << "<Super>c"
                                    << "<Super>c"
                                    << "\u201ccalculator\u201d";
    }
    // Keys stored for one row stay stored for the rows and tests after it. The keys taken in
    // setChangeRemove() must therefore differ from those in the table.
    void keysTheDesktopHoldsAreRefused() {
        QFETCH(QString, schema);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, holder);
        if (!key.isEmpty()) {
            std::optional<GSettingsNode> node = GSettingsNode::open(schema.toLatin1().constData());
            QVERIFY(node);
            QVERIFY(writeBinding(*node, key, stored));
        }
        QString error;
        const std::optional<Accelerator> wanted = Accelerator::parse(typed, &error);
        QVERIFY2(wanted, qPrintable(error));
        const GlobalShortcut::Result result = m_shortcut->set(*wanted);
        QCOMPARE(result.status, GlobalShortcut::Result::Refused);
        QVERIFY2(result.message.contains(holder), qPrintable(result.message));
        // Nothing of this program's was written.
        QCOMPARE(m_shortcut->read().keys, std::nullopt);
        QVERIFY(m_shortcut->read().where.isEmpty());
        checkOtherUntouched();
    }

    void setChangeRemove() {
        // Taken while the other program's entry is in place: one element for GNOME and Cinnamon,
        // none for MATE.
        const QStringList before = listed();
        GlobalShortcut::Result result = m_shortcut->set(keys("<Super><Alt>F9"));
        QVERIFY2(result.status == GlobalShortcut::Result::Done, qPrintable(result.message));
        GlobalShortcut::State state = m_shortcut->read();
        QCOMPARE(state.keys, keys("<Super><Alt>F9"));
        const QString where = state.where;
        // The new entry has to lie in the desktop's own folder, yet must not take over "custom0",
        // which is in use.
        QVERIFY2(where.startsWith(QString::fromUtf8(m_desktop.folder)) &&
                     where != QString::fromUtf8(m_otherPath),
                 qPrintable(where));
        std::optional<GSettingsNode> ours = entry(where.toUtf8());
        QCOMPARE(ours->strings(QLatin1String(m_desktop.commandKey)),
                 QStringList{GlobalShortcut::kCommand});
        // Asked for as "<Super><Alt>F9" but stored as "<Alt><Super>F9": modifiers are written in
        // an order of their own, whatever order was typed.
        QCOMPARE(ours->strings(QStringLiteral("binding")), QStringList{"<Alt><Super>F9"});
        if (m_desktop.listSchema) {
            QCOMPARE(listed().size(), before.size() + 1);
        }
        checkOtherUntouched();

        // The same keys again, then other keys: the one entry changes.
        QCOMPARE(m_shortcut->set(keys("<Super><Alt>F9")).status, GlobalShortcut::Result::Done);
        result = m_shortcut->set(keys("<Super><Alt>F10"));
        QCOMPARE(result.status, GlobalShortcut::Result::Done);
        state = m_shortcut->read();
        QCOMPARE(state.keys, keys("<Super><Alt>F10"));
        QCOMPARE(state.where, where);
        if (m_desktop.listSchema) {
            QCOMPARE(listed().size(), before.size() + 1);
        }

        result = m_shortcut->remove();
        QCOMPARE(result.status, GlobalShortcut::Result::Done);
        QCOMPARE(m_shortcut->read().keys, std::nullopt);
        QVERIFY(m_shortcut->read().where.isEmpty());
        // The path was kept from before the removal, since read() no longer gives one. An empty
        // command there shows that the entry itself was cleared and not merely taken off the list.
        QCOMPARE(entry(where.toUtf8())->strings(QLatin1String(m_desktop.commandKey)),
                 QStringList());
        // The lists are compared element by element, so the other program's place and order must
        // have survived as well.
        QCOMPARE(listed(), before);
        checkOtherUntouched();
        // Removing what is not there succeeds and says so in the message; callers need not ask
        // first.
        result = m_shortcut->remove();
        QCOMPARE(result.status, GlobalShortcut::Result::Done);
        QVERIFY2(result.message.contains(QLatin1String("no shortcut")), qPrintable(result.message));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestShortcutGSettings)
#include "tst_shortcut_gsettings.moc"
