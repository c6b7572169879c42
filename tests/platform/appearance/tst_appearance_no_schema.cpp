#include "platform/appearance/Appearance.h"
#include "platform/script/AppleScript.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

// A session whose desktop's interface schema is not installed: the schema folders point at an
// empty one (set before the process starts, since GLib caches its schema sources).
class TestAppearanceNoSchema : public QObject {
    Q_OBJECT

private:
    QString keyfile() const {
        return qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile");
    }

private Q_SLOTS:
    void backendReportsNotDrivable() {
        const std::unique_ptr<Appearance> backend = Appearance::current();
        QVERIFY(backend);
        QCOMPARE(backend->isDark(), std::nullopt);
        QVERIFY(!backend->setDark(true));
        QVERIFY(!QFile::exists(keyfile()));
    }

    void toggleFailsAndChangesNothing() {
        const QString toggle = QStringLiteral(
            "tell application \"System Events\" to tell appearance preferences to set dark mode "
            "to not dark mode");
        QVariantMap errorInfo;
        QVERIFY(!AppleScript(toggle).executeAndReturnError(&errorInfo).isValid());
        QCOMPARE(errorInfo.value("errorNumber").toInt(), -1728);
        QCOMPARE(errorInfo.value("errorMessage").toString(),
                 QStringLiteral("Can't get dark mode of appearance preferences of application "
                                "\"System Events\"."));
        QVERIFY(!QFile::exists(keyfile()));
    }

    void settingOutrightIsRefused() {
        QVariantMap errorInfo;
        QVERIFY(!AppleScript(QStringLiteral("tell application \"System Events\" to tell appearance "
                                            "preferences to set dark mode to true"))
                     .executeAndReturnError(&errorInfo)
                     .isValid());
        QCOMPARE(errorInfo.value("errorNumber").toInt(), -10006);
        QCOMPARE(errorInfo.value("errorMessage").toString(),
                 QStringLiteral("Can't set dark mode of appearance preferences of application "
                                "\"System Events\" to true."));
        QVERIFY(!QFile::exists(keyfile()));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceNoSchema)
#include "tst_appearance_no_schema.moc"
