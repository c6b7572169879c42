#include "switch/AppearanceSwitch.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/KdeGlobals.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "platform/script/AppleScript.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

const QString kTool = QStringLiteral("plasma-apply-colorscheme");

// Behaves like Plasma's tool: applies a Breeze scheme to kdeglobals, says so, exits 0 even on
// failure. `before` runs first and may end the script.
QByteArray plasmaScript(const QByteArray& before = {}) {
    return "globals=\"$XDG_CONFIG_HOME/kdeglobals\"\n"
           "case \"$1\" in\n"
           "  BreezeDark) bg=41,44,48 ;;\n"
           "  BreezeLight) bg=239,240,241 ;;\n"
           "  *) echo \"Could not find theme \\\"$1\\\".\"; exit 0 ;;\n"
           "esac\n" +
           before +
           "\n"
           "if grep -qx \"ColorScheme=$1\" \"$globals\" 2>/dev/null; then\n"
           "  echo \"The requested theme \\\"$1\\\" is already set as the theme for the current "
           "Plasma session.\"\n"
           "  exit 0\n"
           "fi\n"
           "printf '[Colors:Window]\\nBackgroundNormal=%s\\n\\n[General]\\nColorScheme=%s\\n' "
           "\"$bg\" \"$1\" > \"$globals\"\n"
           "echo \"Successfully applied the color scheme $1 to your current Plasma session\"\n";
}

QByteArray globalsFor(const char* scheme, const char* background) {
    return QByteArray("[Colors:Window]\nBackgroundNormal=") + background +
           "\n\n[General]\nColorScheme=" + scheme + "\n";
}

}  // namespace

// The KDE backend against plasma-apply-colorscheme stand-ins, for the failures the real tool
// cannot be made to show (an error or a false success with exit 0, a hang); the switch itself
// runs against the real tool in tst_appearance_session_kde. Also the window-colour rule.
class TestAppearanceKde : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_bin;

    QString globalsPath() const {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kdeglobals");
    }
    QByteArray globals() const {
        QFile file(globalsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void setGlobals(const QByteArray& text) {
        QDir().mkpath(QFileInfo(globalsPath()).path());
        QFile file(globalsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_bin.isValid());
        qputenv("PATH", QFile::encodeName(m_bin.path()));
        DesktopCommand::setTimeout(std::chrono::milliseconds(300));
    }
    void init() { QVERIFY(StandIn::install(m_bin.path(), kTool, plasmaScript())); }

    void failingToolChangesNothing_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("error with exit 0") << plasmaScript(
            "echo \"Could not find theme \\\"$1\\\". The theme should be one of "
            "the following options: BreezeClassic\"; exit 0");
        QTest::newRow("success claimed, nothing applied") << plasmaScript(
            "echo \"Successfully applied the color scheme $1 to your current "
            "Plasma session\"; exit 0");
        QTest::newRow("another scheme reported") << plasmaScript(
            "echo \"Successfully applied the color scheme BreezeDarker to your "
            "current Plasma session\"; exit 0");
        QTest::newRow("hangs") << plasmaScript("exec sleep 30");
        QTest::newRow("missing") << QByteArray();
    }
    void failingToolChangesNothing() {
        QFETCH(QByteArray, script);
        QVERIFY(StandIn::install(m_bin.path(), kTool, script));
        const QByteArray light = globalsFor("BreezeLight", "239,240,241");
        setGlobals(light);

        QVariantMap errorInfo;
        QVERIFY(!AppleScript(AppearanceSwitch::scriptFor(AppearanceSwitch::Request::Toggle))
                     .executeAndReturnError(&errorInfo)
                     .isValid());
        QVERIFY(!errorInfo.value("errorBriefMessage").toString().isEmpty());
        QCOMPARE(globals(), light);
    }

    // Only the message tells a failure when kdeglobals already has the darkness asked for.
    void reportedErrorFailsEvenWhenAlreadyDark() {
        QVERIFY(
            StandIn::install(m_bin.path(), kTool,
                             plasmaScript("echo \"Could not find theme \\\"$1\\\".\"; exit 0")));
        const QByteArray custom = globalsFor("CustomDark", "20,20,20");
        setGlobals(custom);
        QVERIFY(!Appearance::current()->setDark(true));
        QCOMPARE(globals(), custom);
    }

    void windowColourRule_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<bool>>("dark");
        const std::optional<bool> light = false;
        const std::optional<bool> dark = true;
        const std::optional<bool> unreadable;
        QTest::newRow("Breeze Light") << globalsFor("BreezeLight", "239,240,241") << light;
        QTest::newRow("Breeze Dark") << globalsFor("BreezeDark", "41,44,48") << dark;
        QTest::newRow("grey 192 is light") << globalsFor("X", "192,192,192") << light;
        QTest::newRow("grey 191 is dark") << globalsFor("X", "191,191,191") << dark;
        QTest::newRow("weighted: yellow is light") << globalsFor("X", "255,255,0") << light;
        QTest::newRow("weighted: pale blue is dark") << globalsFor("X", "180,180,255") << dark;
        QTest::newRow("with alpha") << globalsFor("X", "41,44,48,255") << dark;
        QTest::newRow("spaces and CRLF")
            << QByteArray("[Colors:Window]\r\n BackgroundNormal = 20, 20, 20 \r\n") << dark;
        QTest::newRow("last value wins") << QByteArray(
                                                "[Colors:Window]\nBackgroundNormal=20,20,20\n"
                                                "[Colors:Window]\nBackgroundNormal=250,250,250\n")
                                         << light;
        QTest::newRow("empty file") << QByteArray() << light;
        QTest::newRow("key only in another group")
            << QByteArray("[Colors:View]\nBackgroundNormal=20,20,20\n") << light;
        QTest::newRow("similar key")
            << QByteArray("[Colors:Window]\nBackgroundNormalX=1,1,1\n") << light;
        QTest::newRow("colour name") << globalsFor("X", "black") << unreadable;
        QTest::newRow("two components") << globalsFor("X", "20,20") << unreadable;
        QTest::newRow("five components") << globalsFor("X", "1,2,3,4,5") << unreadable;
        QTest::newRow("out of range") << globalsFor("X", "300,0,0") << unreadable;
        QTest::newRow("negative") << globalsFor("X", "-1,0,0") << unreadable;
        QTest::newRow("empty value") << globalsFor("X", "") << unreadable;
        QTest::newRow("empty component") << globalsFor("X", "1,,3") << unreadable;
    }
    void windowColourRule() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<bool>, dark);
        QCOMPARE(KdeGlobals::isDark(text), dark);
        setGlobals(text);
        QCOMPARE(KdeGlobals::isDark(), dark);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceKde)
#include "tst_appearance_kde.moc"
