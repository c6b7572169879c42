#include <QApplication>
#include <QtTest>

#include "platform/ui/TrayIcon.h"
#include "support/TestEnvironment.h"

// The tray gets the theme's symbolic icon only where a StatusNotifierItem host will
// recolour it, and only when the theme has it.
class TestTrayIcon : public QObject {
    Q_OBJECT

    static QIcon image() {
        QPixmap pixmap(22, 22);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    }

private Q_SLOTS:
    // The offscreen platform names no icon theme and no theme folders; a desktop's
    // platform theme names a theme (every theme ends at hicolor) and the XDG folders.
    void initTestCase() {
        QIcon::setThemeSearchPaths({QStringLiteral(LUMENSWAP_FIXTURES "/icons")});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

    void choice_data() {
        QTest::addColumn<QString>("symbolicName");
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("host, symbolic icon installed")
            << "com.example.installed-symbolic" << true << true;
        QTest::newRow("host, symbolic icon not installed")
            << "com.example.absent-symbolic" << true << false;
        QTest::newRow("XEmbed tray, symbolic icon installed")
            << "com.example.installed-symbolic" << false << false;
        QTest::newRow("no symbolic name") << "" << true << false;
    }
    void choice() {
        QFETCH(QString, symbolicName);
        QFETCH(bool, host);
        QFETCH(bool, symbolic);
        const QIcon own = image();
        const QIcon chosen = TrayIcon::forTray(own, symbolicName, host);
        if (symbolic) {
            QCOMPARE(chosen.name(), symbolicName);
            QVERIFY(!chosen.pixmap(16, 16).isNull());
        } else {
            QCOMPARE(chosen.cacheKey(), own.cacheKey());
        }
    }
};

LUMENSWAP_TEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
