#include "platform/appearance/Appearance.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "platform/script/AppleScript.h"
#include "support/GtkThemeFolders.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

#include <optional>

// An interface schema without color-scheme (compiled from tst_appearance_legacy_schema/):
// the gtk-theme pair alone carries the appearance.
class TestAppearanceLegacySchema : public QObject {
    Q_OBJECT

private:
    QString keyfile() const {
        return qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile");
    }
    QString gtkTheme() const { return InterfaceKeyfile::value(keyfile(), "gtk-theme"); }

private Q_SLOTS:
    void initTestCase() {
        // Before anything in this process opens GSettings, so no reload is involved.
        QVERIFY(InterfaceKeyfile::write(keyfile(), {}, QStringLiteral("Yaru-blue")));
        QVERIFY(
            GtkThemeFolders::installAll({QStringLiteral("Yaru-blue"),
                                         QStringLiteral("Yaru-blue-dark"), QStringLiteral("Arc")}));
    }

    void themePairCarriesTheAppearance() {
        const std::unique_ptr<Appearance> backend = Appearance::current();
        QVERIFY(backend);
        QCOMPARE(backend->isDark(), std::optional<bool>(false));

        QVERIFY(backend->setDark(true));
        QCOMPARE(gtkTheme(), QStringLiteral("'Yaru-blue-dark'"));
        QCOMPARE(backend->isDark(), std::optional<bool>(true));

        QVERIFY(backend->setDark(false));
        QCOMPARE(gtkTheme(), QStringLiteral("'Yaru-blue'"));
        QVERIFY(InterfaceKeyfile::value(keyfile(), "color-scheme").isNull());
    }

    void unknownThemeIsNotDrivable() {
        const std::unique_ptr<Appearance> backend = Appearance::current();
        QVERIFY(InterfaceKeyfile::write(keyfile(), {}, QStringLiteral("Arc")));
        QTRY_COMPARE(backend->isDark(), std::nullopt);

        QVERIFY(!backend->setDark(true));
        QVariantMap errorInfo;
        QVERIFY(!AppleScript(QStringLiteral("tell application \"System Events\" to tell appearance "
                                            "preferences to set dark mode to not dark mode"))
                     .executeAndReturnError(&errorInfo)
                     .isValid());
        QCOMPARE(errorInfo.value("errorNumber").toInt(), -1728);
        QCOMPARE(gtkTheme(), QStringLiteral("'Arc'"));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceLegacySchema)
#include "tst_appearance_legacy_schema.moc"
