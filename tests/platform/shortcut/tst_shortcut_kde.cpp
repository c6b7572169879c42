/*
 * Drives KdeShortcut against a running kglobalaccel5 and checks the outcome both through its own
 * read() and through raw D-Bus calls that play another program or the key press. The test
 * functions depend on their order: the first leaves <Super>d registered, the refusal test expects
 * to find it still held, the press test invokes that action, and the last one removes it. In the
 * press test the daemon's signal goes through ShortcutPresses to an AppearanceController, and the
 * colour scheme is then read from the file on disk.
 */
#include "app/AppearanceController.h"
#include "platform/shortcut/KdeShortcut.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

const QString kDaemon = QStringLiteral("/usr/bin/kglobalaccel5");
const QString kColorTool = QStringLiteral("plasma-apply-colorscheme");

// Blocks until the daemon answers. A failure comes back as a message of another type, so callers
// compare type() with ReplyMessage.
QDBusMessage kglobalaccel(const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"), path,
                                                       interface, method);
    call.setArguments(arguments);
    // Qt opens the session connection at first use and keeps it, so the first call must come after
    // the private bus is set up.
    return QDBusConnection::sessionBus().call(call);
}

// The scheme kdeglobals names ([General] ColorScheme), empty when none.
QString appliedScheme() {
    // Relies on XDG_CONFIG_HOME being set; if it were not, the path would become "/kdeglobals".
    QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kdeglobals"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Follows the group headers down the file, so a ColorScheme line in some other group is passed
    // over.
    bool inGeneral = false;
    for (const QByteArray& rawLine : file.readAll().split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inGeneral = line == "[General]";
        } else if (inGeneral && line.startsWith("ColorScheme=")) {
            // 12 is the length of "ColorScheme=", so "ColorScheme=BreezeDark" gives "BreezeDark".
            return QString::fromUtf8(line.mid(12));
        }
    }
    return {};
}

// Stops the program on keys that do not parse, so that the tests can use the result directly
// inside a comparison.
Accelerator keys(const char* text) {
    QString error;
    const std::optional<Accelerator> parsed = Accelerator::parse(QString::fromLatin1(text), &error);
    if (!parsed) {
        qFatal("bad keys in the test: %s", qPrintable(error));
    }
    return *parsed;
}

}  // namespace

// KDE Plasma's global shortcuts on the real kglobalaccel5 daemon (offscreen), on a private bus:
// the action registered with its keys, another component's key refused, and a press delivered
// through the daemon's own D-Bus interface switching the appearance with Plasma's own tool.
class TestShortcutKde : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateSessionBus> m_bus;
    // A plain member, hence built with the test object and before initTestCase() starts the bus.
    KdeShortcut m_shortcut;

private Q_SLOTS:
    void initTestCase() {
        if (!QFileInfo::exists(kDaemon)) {
            QSKIP("kglobalaccel5 is not installed (scripts/bootstrap.sh)");
        }
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        QVERIFY(m_bus->addService(QStringLiteral("org.kde.kglobalaccel"), {kDaemon}));
    }
    void cleanupTestCase() { m_bus.reset(); }

    void registeredWithItsKeys() {
        QCOMPARE(m_shortcut.read().keys, std::nullopt);
        const GlobalShortcut::Result result = m_shortcut.set(keys("<Super><Shift>d"));
        QCOMPARE(result.status, GlobalShortcut::Result::Done);
        QCOMPARE(m_shortcut.read().keys, keys("<Super><Shift>d"));
        // Changed in place.
        QCOMPARE(m_shortcut.set(keys("<Super>d")).status, GlobalShortcut::Result::Done);
        QCOMPARE(m_shortcut.read().keys, keys("<Super>d"));
        const QDBusMessage components =
            kglobalaccel(QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"),
                         QStringLiteral("allMainComponents"), {});
        QVERIFY2(components.type() == QDBusMessage::ReplyMessage,
                 qPrintable(components.errorMessage()));
    }

    void anotherComponentsKeyIsRefused() {
        // Another program's action, registered as KDE's own library registers it.
        const QStringList other{QStringLiteral("org.kde.spectacle.desktop"),
                                QStringLiteral("RectangularRegionScreenShot"),
                                QStringLiteral("Spectacle"),
                                QStringLiteral("Capture Rectangular Region")};
        QVERIFY(kglobalaccel(QStringLiteral("/kglobalaccel"),
                             QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("doRegister"),
                             {other})
                    .type() == QDBusMessage::ReplyMessage);
        // The daemon takes keys as Qt's combined integer, modifiers and key in one number.
        const int taken = keys("<Super><Shift>s").qtKey();
        // The argument types matter as much as the values, since QtDBus builds the call's
        // signature from them: a list of int for the keys and an unsigned number for the flags.
        QVERIFY(kglobalaccel(QStringLiteral("/kglobalaccel"),
                             QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("setShortcut"),
                             {other, QVariant::fromValue(QList<int>{taken}), 2u | 4u})
                    .type() == QDBusMessage::ReplyMessage);
        const GlobalShortcut::Result result = m_shortcut.set(keys("<Super><Shift>s"));
        QCOMPARE(result.status, GlobalShortcut::Result::Refused);
        QVERIFY2(result.message.contains(
                     QStringLiteral("\u201cCapture Rectangular Region\u201d of Spectacle")),
                 qPrintable(result.message));
        // A refusal must not cost the user the shortcut that worked before.
        QCOMPARE(m_shortcut.read().keys, keys("<Super>d"));
    }

    void aPressSwitchesTheAppearance() {
        if (QStandardPaths::findExecutable(kColorTool).isEmpty()) {
            QSKIP("plasma-apply-colorscheme is not installed (scripts/bootstrap.sh)");
        }
        QProcess tool;
        // Starts from the light scheme, so that one toggle has a known end, the dark one.
        tool.start(kColorTool, {QStringLiteral("BreezeLight")});
        QVERIFY(tool.waitForFinished());
        AppearanceController controller;
        // Declared after the controller and so destroyed before it, which ends the connection
        // while the controller it calls is still alive.
        const std::unique_ptr<ShortcutPresses> presses = m_shortcut.followPresses();
        QVERIFY(presses);
        // The running program's wiring: a press asks the owner of the appearance for a toggle.
        connect(presses.get(), &ShortcutPresses::pressed, &controller,
                [&controller] { controller.request(AppearanceController::Request::Toggle); });
        // Has to exist before the press, as a spy records only what is emitted after it was made.
        QSignalSpy finished(&controller, &AppearanceController::switchFinished);
        const QDBusMessage invoked = kglobalaccel(
            QStringLiteral("/component/") + KdeShortcut::kComponent,
            QStringLiteral("org.kde.kglobalaccel.Component"), QStringLiteral("invokeShortcut"),
            {KdeShortcut::kAction, QStringLiteral("default")});
        QVERIFY2(invoked.type() == QDBusMessage::ReplyMessage, qPrintable(invoked.errorMessage()));
        // Runs the event loop, in which the press arrives and the switch is carried out; the test
        // fails after 30 seconds without a result.
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(appliedScheme(), QStringLiteral("BreezeDark"));
        controller.finish(std::chrono::milliseconds(5000));
    }

    void removed() {
        QCOMPARE(m_shortcut.remove().status, GlobalShortcut::Result::Done);
        QCOMPARE(m_shortcut.read().keys, std::nullopt);
        // A second removal finds nothing and still counts as done.
        QCOMPARE(m_shortcut.remove().status, GlobalShortcut::Result::Done);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestShortcutKde)
#include "tst_shortcut_kde.moc"
