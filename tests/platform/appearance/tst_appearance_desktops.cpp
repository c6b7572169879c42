#include "switch/AppearanceSwitch.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "platform/script/AppleScript.h"
#include "support/GtkThemeFolders.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

#include <optional>

// A desktop whose appearance is its own schema's gtk-theme (Cinnamon or MATE, chosen by the
// build: XDG_CURRENT_DESKTOP, the schema and its keyfile group) where GNOME's interface schema is
// not installed, on the keyfile backend: the theme alone can switch. The desktops with GNOME's
// color-scheme beside it are tested on dconf and the portal (tst_appearance_session).
class TestAppearanceDesktops : public QObject {
    Q_OBJECT

private:
    const QString kGroup = QStringLiteral(LUMENSWAP_KEYFILE_GROUP);

    QString keyfile() const {
        return qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile");
    }
    // What the keyfile holds, read independently of GSettings.
    QString storedTheme() const { return InterfaceKeyfile::value(keyfile(), "gtk-theme", kGroup); }
    // What GSettings currently sees.
    static QString liveTheme() {
        const std::optional<GSettingsKey> key =
            GSettingsKey::open(LUMENSWAP_SCHEMA_ID, "gtk-theme");
        return key ? key->value() : QString();
    }
    // Rewrites the keyfile and waits until GSettings has reloaded it.
    void seed(const QString& theme) {
        QVERIFY(InterfaceKeyfile::write(keyfile(), {}, theme, kGroup));
        QTRY_COMPARE(liveTheme(), theme);
    }
    static bool toggle(QVariantMap* errorInfo) {
        return AppleScript(AppearanceSwitch::scriptFor(AppearanceSwitch::Request::Toggle))
            .executeAndReturnError(errorInfo)
            .isValid();
    }

    static QString adwaitaDarkFolder() {
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/themes/Adwaita-dark");
    }

private Q_SLOTS:
    // The themes the rows name, installed for GTK 3 as their packages install them.
    void initTestCase() {
        QVERIFY(GtkThemeFolders::installAll(
            {QStringLiteral("Adwaita-dark"), QStringLiteral("Menta"), QStringLiteral("BlackMATE"),
             QStringLiteral("Mint-Y-Darker-Aqua"), QStringLiteral("Mint-Y-Dark-Lime"),
             QStringLiteral("mint-y")}));
    }

    // First, while the keyfile does not exist: the schema's own default is in force.
    void toggleFromSchemaDefault() {
        const QString toggled = QStringLiteral(LUMENSWAP_DEFAULT_TOGGLED);
        QVariantMap errorInfo;
        QCOMPARE(toggle(&errorInfo), !toggled.isEmpty());
        if (toggled.isEmpty()) {
            QCOMPARE(errorInfo.value("errorNumber").toInt(), -1728);
            QVERIFY(!QFile::exists(keyfile()));
        } else {
            QCOMPARE(storedTheme(), InterfaceKeyfile::quoted(toggled));
        }
    }

    void unknownThemeStaysUntouched_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("MATE's default") << "Menta";
        QTest::newRow("a dark theme without a pair") << "BlackMATE";
        QTest::newRow("Mint-Y with dark header bars") << "Mint-Y-Darker-Aqua";
        QTest::newRow("Mint-Y unknown accent") << "Mint-Y-Dark-Lime";
        QTest::newRow("other case") << "mint-y";
    }
    void unknownThemeStaysUntouched() {
        QFETCH(QString, theme);
        seed(theme);
        if (QTest::currentTestFailed()) {
            return;
        }
        const std::unique_ptr<Appearance> backend = Appearance::current();
        QVERIFY(backend);
        QCOMPARE(backend->isDark(), std::nullopt);
        QVERIFY(!backend->setDark(true));
        QVERIFY(!backend->setDark(false));

        QVariantMap errorInfo;
        QVERIFY(!toggle(&errorInfo));
        QCOMPARE(errorInfo.value("errorNumber").toInt(), -1728);
        const QString reason = errorInfo.value("errorBriefMessage").toString();
        QVERIFY2(reason.contains(theme) && reason.contains(QLatin1String("no known")),
                 qPrintable(reason));
        QCOMPARE(storedTheme(), InterfaceKeyfile::quoted(theme));
        QCOMPARE(liveTheme(), theme);
    }

    // GTK draws Adwaita for a name it does not find: the theme switches as Adwaita's, and the
    // second switch puts the name back.
    void themeGtkDoesNotFindSwitchesAsAdwaita() {
        seed(QStringLiteral("Xfce"));
        if (QTest::currentTestFailed()) {
            return;
        }
        QVariantMap errorInfo;
        QVERIFY2(toggle(&errorInfo), qPrintable(errorInfo.value("errorBriefMessage").toString()));
        QCOMPARE(storedTheme(), InterfaceKeyfile::quoted(QStringLiteral("Adwaita-dark")));
        QVERIFY2(toggle(&errorInfo), qPrintable(errorInfo.value("errorBriefMessage").toString()));
        QCOMPARE(storedTheme(), InterfaceKeyfile::quoted(QStringLiteral("Xfce")));
    }

    // Without Adwaita-dark installed GTK 3 would draw Adwaita for it too: the pair is not
    // switched, and the reason names the missing theme.
    void adwaitaWithoutItsDarkPartner_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("Adwaita") << "Adwaita";
        QTest::newRow("a theme GTK does not find") << "Xfce";
    }
    void adwaitaWithoutItsDarkPartner() {
        QFETCH(QString, theme);
        QVERIFY(QDir(adwaitaDarkFolder()).removeRecursively());
        seed(theme);
        QVariantMap errorInfo;
        const bool switched = toggle(&errorInfo);
        QVERIFY(GtkThemeFolders::install(QStringLiteral("Adwaita-dark")));
        QVERIFY(!switched);
        const QString reason = errorInfo.value("errorBriefMessage").toString();
        QVERIFY2(
            reason.contains(theme) && reason.contains(QStringLiteral("\u201cAdwaita-dark\u201d")),
            qPrintable(reason));
        QCOMPARE(storedTheme(), InterfaceKeyfile::quoted(theme));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceDesktops)
#include "tst_appearance_desktops.moc"
