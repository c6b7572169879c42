#include "platform/appearance/tst_appearance_keyfile.h"
#include "platform/script/AppleScript.h"
#include "platform/script/ScriptSyntax.h"
#include "support/GtkThemeFolders.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

namespace {

// The status menu's toggle: five lines, each indented by 35 spaces, no final line feed.
QString toggleScript() {
    const QStringList lines = {QStringLiteral("tell application \"System Events\""),
                               QStringLiteral("tell appearance preferences"),
                               QStringLiteral("set dark mode to not dark mode"),
                               QStringLiteral("end tell"), QStringLiteral("end tell")};
    QStringList indented;
    for (const QString& line : lines) {
        indented.append(QString(35, QLatin1Char(' ')) + line);
    }
    return indented.join(QLatin1Char('\n'));
}

const QString kSystemEvents = QStringLiteral("tell application \"System Events\"\n");
const QString kPreferences =
    QStringLiteral("tell application \"System Events\" to tell appearance preferences to ");

}  // namespace

// Runs against System Events with the real GNOME backend on the keyfile backend
// (XDG_CURRENT_DESKTOP=GNOME comes from the test's environment).
class TestAppleScript : public QObject {
    Q_OBJECT

private:
    QString keyfile() const {
        return qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile");
    }
    QString keyfileValue(const char* key) const {
        return InterfaceKeyfile::value(keyfile(), QLatin1String(key));
    }

private Q_SLOTS:
    void toggleScriptFlipsTheDesktopAndBack() {
        const QString source = toggleScript();
        QCOMPARE(source.size(), 284);
        QVERIFY(!QFile::exists(keyfile()));
        // The legacy theme follows where GTK 3 finds Adwaita-dark, as GNOME installs it.
        QVERIFY(GtkThemeFolders::install(QStringLiteral("Adwaita-dark")));

        QVariantMap errorInfo;
        QCOMPARE(AppleScript(source).executeAndReturnError(&errorInfo), QVariant(true));
        QVERIFY(errorInfo.isEmpty());
        QCOMPARE(keyfileValue("color-scheme"), QStringLiteral("'prefer-dark'"));
        QCOMPARE(keyfileValue("gtk-theme"), QStringLiteral("'Adwaita-dark'"));

        QCOMPARE(AppleScript(source).executeAndReturnError(&errorInfo), QVariant(false));
        QVERIFY(errorInfo.isEmpty());
        QCOMPARE(keyfileValue("color-scheme"), QStringLiteral("'default'"));
        QCOMPARE(keyfileValue("gtk-theme"), QStringLiteral("'Adwaita'"));
    }

    void scriptsGiveTheirLastValue_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QVariant>("expected");
        const QVariant nothing = QVariant::fromValue(nullptr);

        QTest::newRow("empty script") << QString() << nothing;
        QTest::newRow("comments and blank lines")
            << QStringLiteral("\n  -- nothing\n\n") << nothing;
        QTest::newRow("empty tell block") << kSystemEvents + QStringLiteral("end tell") << nothing;
        QTest::newRow("bare end") << kSystemEvents + QStringLiteral("end\n") << nothing;
        QTest::newRow("literal") << QStringLiteral("get true") << QVariant(true);
        QTest::newRow("double negation") << QStringLiteral("get not not false") << QVariant(false);
        QTest::newRow("get dark mode")
            << kSystemEvents +
                   QStringLiteral("tell appearance preferences\nget dark mode\nend tell\nend tell")
            << QVariant(false);
        QTest::newRow("one-line tells")
            << kPreferences + QStringLiteral("get not dark mode") << QVariant(true);
        QTest::newRow("application name in other case")
            << QStringLiteral(
                   "tell application \"sYSTEM eVENTS\" to tell appearance preferences "
                   "to get dark mode")
            << QVariant(false);
        QTest::newRow("keywords and names in capitals")
            << QStringLiteral(
                   "TELL APPLICATION \"SYSTEM EVENTS\"\r\nTELL APPEARANCE PREFERENCES\r\n"
                   "GET DARK   MODE\r\nEND TELL\r\nEND TELL\r\n")
            << QVariant(false);
        QTest::newRow("set to the value it has")
            << kPreferences + QStringLiteral("set dark mode to false") << QVariant(false);
        QTest::newRow("last statement wins")
            << kSystemEvents + QStringLiteral("get true\nget false\nend tell") << QVariant(false);
    }
    void scriptsGiveTheirLastValue() {
        QFETCH(QString, source);
        QFETCH(QVariant, expected);
        QVariantMap errorInfo;
        const QVariant result = AppleScript(source).executeAndReturnError(&errorInfo);
        QVERIFY2(errorInfo.isEmpty(), qPrintable(errorInfo.value("errorMessage").toString()));
        QVERIFY(result.isValid());
        QCOMPARE(result.typeId(), expected.typeId());
        QCOMPARE(result, expected);
        QCOMPARE(keyfileValue("color-scheme"), QStringLiteral("'default'"));
    }

    void failuresReportNumberAndMessage_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");

        // Compile errors.
        QTest::newRow("missing end tell")
            << kSystemEvents + QStringLiteral("get true") << -2741
            << QStringLiteral("Expected \"end tell\" but found end of script.");
        QTest::newRow("unknown verb") << QStringLiteral("toggle dark mode") << -2741
                                      << QStringLiteral(
                                             "Expected a statement (tell, set, get) but found "
                                             "\"toggle\".");
        QTest::newRow("set without to") << QStringLiteral("set dark mode not dark mode") << -2741
                                        << QStringLiteral("Expected \"to\" but found \"not\".");
        QTest::newRow("set without value") << QStringLiteral("set dark mode to") << -2741
                                           << QStringLiteral(
                                                  "Expected an expression but found end of "
                                                  "script.");
        QTest::newRow("unterminated string")
            << QStringLiteral("tell application \"System Events") << -2741
            << QStringLiteral("Expected '\"' but found end of script.");
        QTest::newRow("extra end tell")
            << kSystemEvents + QStringLiteral("end tell\nend tell") << -2741
            << QStringLiteral("Expected a statement but found \"end\".");
        QTest::newRow("empty tell") << QStringLiteral("tell\nend tell") << -2741
                                    << QStringLiteral(
                                           "Expected an application or object name but found end "
                                           "of line.");
        QTest::newRow("application name without quotes")
            << QStringLiteral("tell application System Events\nend tell") << -2741
            << QStringLiteral("Expected an application name in quotes but found \"System\".");
        QTest::newRow("end of another block")
            << kSystemEvents + QStringLiteral("end if") << -2741
            << QStringLiteral("Expected \"tell\" but found \"if\".");
        QTest::newRow("two statements on a line")
            << QStringLiteral("get true get false") << -2741
            << QStringLiteral("Expected end of line but found \"get\".");
        QTest::newRow("of form") << QStringLiteral("get dark mode of appearance preferences")
                                 << -2741
                                 << QStringLiteral("Expected end of line but found \"of\".");
        QTest::newRow("stray character")
            << QStringLiteral("get dark mode!") << -2741 << QStringLiteral("Unknown token \"!\".");
        QTest::newRow("bad escape")
            << QStringLiteral("tell application \"a\\qb\"\nend tell") << -2741
            << QStringLiteral("Unknown escape \"\\q\" in a string.");

        // Run errors.
        QTest::newRow("unknown application")
            << QStringLiteral("tell application \"Nonexistent\"\nget true\nend tell") << -600
            << QStringLiteral("Application \"Nonexistent\" isn't running.");
        QTest::newRow("unknown object")
            << QStringLiteral("tell application \"System Events\" to tell login items to get true")
            << -1728 << QStringLiteral("Can't get login items of application \"System Events\".");
        QTest::newRow("unknown property")
            << kPreferences + QStringLiteral("get font size") << -1728
            << QStringLiteral(
                   "Can't get font size of appearance preferences of application \"System "
                   "Events\".");
        QTest::newRow("property outside any tell")
            << QStringLiteral("get dark mode") << -1728 << QStringLiteral("Can't get dark mode.");
        QTest::newRow("object outside any tell")
            << QStringLiteral("tell appearance preferences to get true") << -1728
            << QStringLiteral("Can't get appearance preferences.");
        QTest::newRow("set unknown property")
            << kPreferences + QStringLiteral("set font size to true") << -10006
            << QStringLiteral(
                   "Can't set font size of appearance preferences of application \"System "
                   "Events\" to true.");
        QTest::newRow("set outside any tell") << QStringLiteral("set dark mode to true") << -10006
                                              << QStringLiteral("Can't set dark mode to true.");
    }
    void failuresReportNumberAndMessage() {
        QFETCH(QString, source);
        QFETCH(int, number);
        QFETCH(QString, message);
        QVariantMap errorInfo;
        QVERIFY(!AppleScript(source).executeAndReturnError(&errorInfo).isValid());
        QCOMPARE(errorInfo.value("errorNumber").typeId(), QMetaType::Int);
        QCOMPARE(errorInfo.value("errorNumber").toInt(), number);
        QCOMPARE(errorInfo.value("errorMessage").toString(), message);
        QVERIFY(!AppleScript(source).executeAndReturnError(nullptr).isValid());
        QCOMPARE(keyfileValue("color-scheme"), QStringLiteral("'default'"));
    }

    void hostileSourcesFailCleanly_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("messageStart");

        QTest::newRow("10000 nested tell blocks")
            << QStringLiteral("tell a\n").repeated(10000) + QStringLiteral("end tell\n").repeated(5)
            << QStringLiteral("Too many nested tell statements");
        QTest::newRow("10000 nested one-line tells")
            << QStringLiteral("tell a to ").repeated(10000) + QStringLiteral("get true")
            << QStringLiteral("Too many nested tell statements");
        QTest::newRow("1 MiB source")
            << QString(1 << 20, QLatin1Char('a')) << QStringLiteral("The script is too long");
        QTest::newRow("1 MiB of tell blocks")
            << QStringLiteral("tell application \"System Events\"\n").repeated(1 << 15)
            << QStringLiteral("The script is too long");
        QTest::newRow("NUL character")
            << QStringLiteral("get true") + QChar(0) << QStringLiteral("Unknown token");
    }
    void hostileSourcesFailCleanly() {
        QFETCH(QString, source);
        QFETCH(QString, messageStart);
        QVariantMap errorInfo;
        QVERIFY(!AppleScript(source).executeAndReturnError(&errorInfo).isValid());
        QCOMPARE(errorInfo.value("errorNumber").toInt(), -2741);
        QVERIFY2(errorInfo.value("errorMessage").toString().startsWith(messageStart),
                 qPrintable(errorInfo.value("errorMessage").toString()));
    }

    void longNegationChainsNeedNoStack() {
        // As many "not " as fit under the length cap, after "get " and before "true".
        const int count = (ScriptSyntax::kMaxSourceLength - 8) / 4;
        const QString source = QStringLiteral("get ") + QStringLiteral("not ").repeated(count) +
                               QStringLiteral("true");
        QCOMPARE(AppleScript(source).executeAndReturnError(nullptr), QVariant(count % 2 == 0));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppleScript)
#include "tst_applescript.moc"
