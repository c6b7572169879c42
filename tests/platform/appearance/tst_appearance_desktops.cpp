#include "switch/AppearanceSwitch.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/GSettingsKey.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "platform/script/AppleScript.h"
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

private Q_SLOTS:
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
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceDesktops)
#include "tst_appearance_desktops.moc"
