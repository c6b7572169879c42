/*
 * Sets, changes and removes a shortcut in an xfconf channel and reads the channel back over D-Bus
 * to see what was really stored. initTestCase() first puts a default command and a window manager
 * key there, which the refusal tests then run into. Order matters: a refusal must leave
 * /commands/custom empty, and that can be checked only before setChangeRemove(), which fills the
 * custom set and leaves the copied default in it.
 */
#include "platform/shortcut/GlobalShortcut.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

// The folder is that of one processor architecture; where xfconfd lies elsewhere the tests are
// skipped.
const QString kXfconfd = QStringLiteral("/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd");
const QString kChannel = QStringLiteral("xfce4-keyboard-shortcuts");

QDBusMessage xfconf(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.xfce.Xfconf"),
                                                       QStringLiteral("/org/xfce/Xfconf"),
                                                       QStringLiteral("org.xfce.Xfconf"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

// SetProperty takes its value as a D-Bus variant. Without the QDBusVariant around it, a string
// would be sent as a plain string and the call would not fit the method's signature.
bool setChannelProperty(const QString& property, const QVariant& value) {
    return xfconf(QStringLiteral("SetProperty"),
                  {kChannel, property, QVariant::fromValue(QDBusVariant(value))})
               .type() == QDBusMessage::ReplyMessage;
}

// The channel's properties under `base`, as xfconfd holds them.
QVariantMap properties(const QString& base) {
    // The keys of the result are full property paths, such as "/commands/custom/override". An
    // error reply gives an empty map, the same as a base with nothing under it.
    const QDBusMessage reply = xfconf(QStringLiteral("GetAllProperties"), {kChannel, base});
    QVariantMap map;
    if (reply.type() == QDBusMessage::ReplyMessage) {
        // QtDBus leaves a dictionary inside a reply packed as a QDBusArgument, so it has to be
        // streamed out into the map.
        reply.arguments().value(0).value<QDBusArgument>() >> map;
    }
    return map;
}

// Unreadable keys are a slip in the test itself, so they end the program instead of failing one
// case.
Accelerator keys(const char* text) {
    QString error;
    const std::optional<Accelerator> parsed = Accelerator::parse(QString::fromLatin1(text), &error);
    if (!parsed) {
        qFatal("bad keys in the test: %s", qPrintable(error));
    }
    return *parsed;
}

}  // namespace

// Xfce's keyboard shortcuts on xfconfd, on a private bus, with Xfce's defaults in the channel:
// the defaults' keys are refused, and taking the custom set into use keeps them.
class TestShortcutXfce : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateSessionBus> m_bus;
    std::unique_ptr<GlobalShortcut> m_shortcut;

private Q_SLOTS:
    void initTestCase() {
        if (!QFileInfo::exists(kXfconfd)) {
            QSKIP("xfconfd is not installed (scripts/bootstrap.sh)");
        }
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        QVERIFY(m_bus->addService(QStringLiteral("org.xfce.Xfconf"), {kXfconfd}));
        // As Xfce installs them: a default command and a window manager key. xfconfd also reads
        // the system's defaults (/etc/xdg, from libxfce4ui-common where installed): the keys
        // set below are none of Xfce's.
        QVERIFY(setChannelProperty(QStringLiteral("/commands/default/<Primary><Alt>Delete"),
                                   QStringLiteral("xflock4")));
        QVERIFY(setChannelProperty(QStringLiteral("/xfwm4/default/<Alt>F4"),
                                   QStringLiteral("close_window_key")));
        m_shortcut = GlobalShortcut::current();
        QVERIFY(m_shortcut);
    }
    void cleanupTestCase() {
        // The shortcut is let go while its bus still runs. After a skip both are null and nothing
        // happens.
        m_shortcut.reset();
        m_bus.reset();
    }

    void keysInUseAreRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("holder");
        // The property is named "<Primary><Alt>Delete", so Control has to be taken as Primary for
        // this to be found. The command itself serves as the holder's name.
        QTest::newRow("default command") << "<Control><Alt>Delete"
                                         << "xflock4";
        // Held in another branch of the channel, /xfwm4, so looking through the commands alone
        // would let it pass.
        QTest::newRow("window manager") << "<Alt>F4"
                                        << "window manager (close_window_key)";
    }
    void keysInUseAreRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, holder);
        QString error;
        const std::optional<Accelerator> wanted = Accelerator::parse(typed, &error);
        QVERIFY2(wanted, qPrintable(error));
        const GlobalShortcut::Result result = m_shortcut->set(*wanted);
        QCOMPARE(result.status, GlobalShortcut::Result::Refused);
        QVERIFY2(result.message.contains(holder), qPrintable(result.message));
        // Not even the override property may be there: with it, the custom set would be in use
        // although the shortcut was refused.
        QVERIFY(properties(QStringLiteral("/commands/custom")).isEmpty());
    }

    void setChangeRemove() {
        QCOMPARE(m_shortcut->set(keys("<Super><Alt>F9")).status, GlobalShortcut::Result::Done);
        QVariantMap custom = properties(QStringLiteral("/commands/custom"));
        // The keys are part of the property's name and the command is its value; the name has Alt
        // before Super although they were typed the other way round.
        QCOMPARE(custom.value(QStringLiteral("/commands/custom/<Alt><Super>F9")).toString(),
                 GlobalShortcut::kCommand);
        // The custom set is in use now, with Xfce's default command in it.
        QCOMPARE(custom.value(QStringLiteral("/commands/custom/override")).toBool(), true);
        // Once the custom set is in use, the defaults no longer count by themselves, so without
        // this copy the user would lose the key.
        QCOMPARE(custom.value(QStringLiteral("/commands/custom/<Primary><Alt>Delete")).toString(),
                 QStringLiteral("xflock4"));
        QCOMPARE(m_shortcut->read().keys, keys("<Super><Alt>F9"));

        const GlobalShortcut::Result changed = m_shortcut->set(keys("<Super><Alt>F10"));
        QVERIFY2(changed.status == GlobalShortcut::Result::Done, qPrintable(changed.message));
        custom = properties(QStringLiteral("/commands/custom"));
        // As the keys are the property's name, a change means a new property and the removal of
        // the old one; otherwise both F9 and F10 would run the command.
        QVERIFY(!custom.contains(QStringLiteral("/commands/custom/<Alt><Super>F9")));
        QCOMPARE(custom.value(QStringLiteral("/commands/custom/<Alt><Super>F10")).toString(),
                 GlobalShortcut::kCommand);
        QCOMPARE(m_shortcut->read().keys, keys("<Super><Alt>F10"));
        // The copied default is held against a new key like any other.
        QCOMPARE(m_shortcut->set(keys("<Control><Alt>Delete")).status,
                 GlobalShortcut::Result::Refused);

        QCOMPARE(m_shortcut->remove().status, GlobalShortcut::Result::Done);
        custom = properties(QStringLiteral("/commands/custom"));
        QVERIFY(!custom.contains(QStringLiteral("/commands/custom/<Alt><Super>F10")));
        // Removal takes away this program's property alone. The custom set stays as it is, with
        // the copied default still working from it.
        QCOMPARE(custom.value(QStringLiteral("/commands/custom/<Primary><Alt>Delete")).toString(),
                 QStringLiteral("xflock4"));
        QCOMPARE(m_shortcut->read().keys, std::nullopt);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestShortcutXfce)
#include "tst_shortcut_xfce.moc"
