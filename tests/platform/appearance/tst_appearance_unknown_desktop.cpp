#include "platform/appearance/Appearance.h"
#include "platform/script/AppleScript.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

// Desktops without an appearance backend: System Events runs but has no appearance
// preferences, so the toggle fails and no setting is written.
class TestAppearanceUnknownDesktop : public QObject {
    Q_OBJECT

private:
    QString m_keyfile;

private Q_SLOTS:
    void initTestCase() {
        m_keyfile =
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/glib-2.0/settings/keyfile");
    }

    void toggleFailsAndChangesNothing_data() {
        QTest::addColumn<QByteArray>("desktop");
        QTest::newRow("from the test's environment") << qgetenv("XDG_CURRENT_DESKTOP");
        QTest::newRow("unset") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("Pantheon") << QByteArray("Pantheon");
    }
    void toggleFailsAndChangesNothing() {
        QFETCH(QByteArray, desktop);
        TestEnvironment environment;  // restores XDG_CURRENT_DESKTOP after the row
        if (desktop.isNull()) {
            environment.unset("XDG_CURRENT_DESKTOP");
        } else {
            environment.set("XDG_CURRENT_DESKTOP", desktop);
        }
        QVERIFY(!Appearance::current());

        const QString toggle = QStringLiteral(
            "tell application \"System Events\"\ntell appearance preferences\n"
            "set dark mode to not dark mode\nend tell\nend tell");
        QVariantMap errorInfo;
        QVERIFY(!AppleScript(toggle).executeAndReturnError(&errorInfo).isValid());
        QCOMPARE(errorInfo.value("errorNumber").toInt(), -1728);
        QCOMPARE(errorInfo.value("errorMessage").toString(),
                 QStringLiteral("Can't get appearance preferences of application \"System "
                                "Events\"."));
        QVERIFY(!QFile::exists(m_keyfile));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceUnknownDesktop)
#include "tst_appearance_unknown_desktop.moc"
