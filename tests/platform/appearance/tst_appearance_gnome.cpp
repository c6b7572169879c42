#include "platform/appearance/Appearance.h"
#include "platform/appearance/GtkThemePair.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<bool>)

// Choosing a backend from the desktop list, and the GTK theme pairs (pure decisions).
class TestAppearanceGnome : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choosesBackendFromDesktopList_data() {
        QTest::addColumn<QString>("desktops");
        QTest::addColumn<QString>("backend");
        const QString gnome = QStringLiteral("GNOME");
        QTest::newRow("GNOME") << gnome << gnome;
        QTest::newRow("Ubuntu") << QStringLiteral("ubuntu:GNOME") << gnome;
        QTest::newRow("Budgie") << QStringLiteral("Budgie:GNOME") << gnome;
        QTest::newRow("Budgie alone") << QStringLiteral("Budgie") << gnome;
        QTest::newRow("GNOME Classic") << QStringLiteral("GNOME-Classic:GNOME") << gnome;
        QTest::newRow("GNOME Flashback") << QStringLiteral("GNOME-Flashback:GNOME") << gnome;
        QTest::newRow("Unity") << QStringLiteral("Unity") << gnome;
        QTest::newRow("Pantheon falls through to GNOME")
            << QStringLiteral("Pantheon:GNOME") << gnome;
        QTest::newRow("empty entries skipped") << QStringLiteral("::GNOME:") << gnome;
        QTest::newRow("other case") << QStringLiteral("gnome") << gnome;
        const QString cinnamon = QStringLiteral("Cinnamon");
        QTest::newRow("Cinnamon") << QStringLiteral("X-Cinnamon") << cinnamon;
        QTest::newRow("Cinnamon without prefix") << QStringLiteral("Cinnamon") << cinnamon;
        QTest::newRow("Cinnamon before GNOME") << QStringLiteral("X-Cinnamon:GNOME") << cinnamon;
        QTest::newRow("MATE") << QStringLiteral("MATE") << QStringLiteral("MATE");
        QTest::newRow("MATE other case") << QStringLiteral("mate") << QStringLiteral("MATE");
        QTest::newRow("GNOME before MATE") << QStringLiteral("GNOME:MATE") << gnome;
        QTest::newRow("Pantheon alone") << QStringLiteral("Pantheon") << QString();
        QTest::newRow("unknown") << QStringLiteral("Unknown") << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only separators") << QStringLiteral("::") << QString();
        QTest::newRow("name inside an entry") << QStringLiteral("NotGNOME") << QString();
    }
    void choosesBackendFromDesktopList() {
        QFETCH(QString, desktops);
        QFETCH(QString, backend);
        const std::unique_ptr<Appearance> chosen = Appearance::backendForDesktop(desktops);
        QCOMPARE(chosen ? chosen->name() : QString(), backend);
    }

    void pairsGtkThemes_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<std::optional<bool>>("isDark");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("dark");
        const std::optional<bool> light = false;
        const std::optional<bool> dark = true;
        const std::optional<bool> none;
        QTest::newRow("Adwaita") << "Adwaita" << light << "Adwaita"
                                 << "Adwaita-dark";
        QTest::newRow("Adwaita-dark") << "Adwaita-dark" << dark << "Adwaita"
                                      << "Adwaita-dark";
        QTest::newRow("Yaru") << "Yaru" << light << "Yaru"
                              << "Yaru-dark";
        QTest::newRow("Yaru-dark") << "Yaru-dark" << dark << "Yaru"
                                   << "Yaru-dark";
        QTest::newRow("Yaru accent") << "Yaru-prussiangreen" << light << "Yaru-prussiangreen"
                                     << "Yaru-prussiangreen-dark";
        QTest::newRow("Yaru accent dark") << "Yaru-blue-dark" << dark << "Yaru-blue"
                                          << "Yaru-blue-dark";
        QTest::newRow("Mint-Y") << "Mint-Y" << light << "Mint-Y"
                                << "Mint-Y-Dark";
        QTest::newRow("Mint-Y-Dark") << "Mint-Y-Dark" << dark << "Mint-Y"
                                     << "Mint-Y-Dark";
        QTest::newRow("Mint-Y accent") << "Mint-Y-Teal" << light << "Mint-Y-Teal"
                                       << "Mint-Y-Dark-Teal";
        QTest::newRow("Mint-Y accent dark") << "Mint-Y-Dark-Sand" << dark << "Mint-Y-Sand"
                                            << "Mint-Y-Dark-Sand";
        QTest::newRow("Mint-Y darker") << "Mint-Y-Darker" << none << QString() << QString();
        QTest::newRow("Mint-Y darker accent")
            << "Mint-Y-Darker-Red" << none << QString() << QString();
        QTest::newRow("Mint-Y unknown accent") << "Mint-Y-Lime" << none << QString() << QString();
        QTest::newRow("Mint-Y lower-case dark") << "Mint-Y-dark" << none << QString() << QString();
        QTest::newRow("Mint-Y empty accent") << "Mint-Y-Dark-" << none << QString() << QString();
        QTest::newRow("unknown theme") << "Arc" << none << QString() << QString();
        QTest::newRow("unknown dark theme") << "Arc-dark" << none << QString() << QString();
        QTest::newRow("unknown Yaru variant") << "Yaru-light" << none << QString() << QString();
        QTest::newRow("doubled suffix") << "Adwaita-dark-dark" << none << QString() << QString();
        QTest::newRow("other case") << "adwaita" << none << QString() << QString();
        QTest::newRow("high contrast") << "HighContrast" << none << QString() << QString();
    }
    void pairsGtkThemes() {
        QFETCH(QString, theme);
        QFETCH(std::optional<bool>, isDark);
        QFETCH(QString, light);
        QFETCH(QString, dark);
        QCOMPARE(GtkThemePair::isDark(theme), isDark);
        QCOMPARE(GtkThemePair::counterpart(theme, false).value_or(QString()), light);
        QCOMPARE(GtkThemePair::counterpart(theme, true).value_or(QString()), dark);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceGnome)
#include "tst_appearance_gnome.moc"
