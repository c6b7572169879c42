#include "platform/appearance/Appearance.h"
#include "platform/script/AppleScript.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QtTest>

// Desktops without an appearance backend fall back to GNOME's color-scheme key; where its
// schema is not installed (the test's schema folders are empty) the toggle fails, says why and
// writes nothing.
class TestAppearanceUnknownDesktop : public QObject {
    Q_OBJECT

private:
    QString m_keyfile;

private Q_SLOTS:
    void initTestCase() {
        m_keyfile =
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/glib-2.0/settings/keyfile");
    }

    void toggleFailsWithReasonAndChangesNothing_data() {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QString>("named");
        QTest::newRow("from the test's environment")
            << qgetenv("XDG_CURRENT_DESKTOP") << QStringLiteral("(Unknown)");
        QTest::newRow("Sway") << QByteArray("sway") << QStringLiteral("(sway)");
        QTest::newRow("unset") << QByteArray() << QStringLiteral("No desktop is named");
        QTest::newRow("empty") << QByteArray("") << QStringLiteral("No desktop is named");
        QTest::newRow("Pantheon") << QByteArray("Pantheon") << QStringLiteral("(Pantheon)");
    }
    void toggleFailsWithReasonAndChangesNothing() {
        QFETCH(QByteArray, desktop);
        QFETCH(QString, named);
        TestEnvironment environment;  // restores XDG_CURRENT_DESKTOP after the row
        if (desktop.isNull()) {
            environment.unset("XDG_CURRENT_DESKTOP");
        } else {
            environment.set("XDG_CURRENT_DESKTOP", desktop);
        }
        QVERIFY(!Appearance::backendForDesktop(QString::fromUtf8(desktop)));
        QCOMPARE(Appearance::current()->name(), QStringLiteral("color-scheme"));

        const QString toggle = QStringLiteral(
            "tell application \"System Events\"\ntell appearance preferences\n"
            "set dark mode to not dark mode\nend tell\nend tell");
        QVariantMap errorInfo;
        QVERIFY(!AppleScript(toggle).executeAndReturnError(&errorInfo).isValid());
        QCOMPARE(errorInfo.value("errorNumber").toInt(), -1728);
        const QString reason = errorInfo.value("errorBriefMessage").toString();
        QVERIFY2(reason.contains(named), qPrintable(reason));
        QVERIFY2(reason.contains(QLatin1String("org.gnome.desktop.interface color-scheme")),
                 qPrintable(reason));
        QVERIFY(!QFile::exists(m_keyfile));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceUnknownDesktop)
#include "tst_appearance_unknown_desktop.moc"
