#include "platform/appearance/GtkTheme.h"
#include "support/GtkThemeFolders.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// Where a row puts a theme: the folders GTK 3 searches, each of the test's own.
enum Folder { DataHome, DotThemes, FirstDataDir, SecondDataDir, Prefix };

struct Install {
    Folder folder;
    QString name;
    QString file = QStringLiteral("gtk-3.0/gtk.css");
};

}  // namespace

Q_DECLARE_METATYPE(QList<Install>)

// What GTK 3 draws for a theme name and how the switch pairs it, with the themes installed in
// the test's own folders: $XDG_DATA_HOME/themes, ~/.themes, two $XDG_DATA_DIRS entries and
// $GTK_DATA_PREFIX/share/themes, made afresh for each row.
class TestGtkTheme : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;

    QString home() const { return m_root->path() + QStringLiteral("/home"); }
    QString data(const char* name) const { return m_root->path() + u'/' + QLatin1String(name); }
    // The themes folder of each place.
    QString folder(Folder folder) const {
        switch (folder) {
            case DataHome:
                return data("data-home") + QStringLiteral("/themes");
            case DotThemes:
                return home() + QStringLiteral("/.themes");
            case FirstDataDir:
                return data("data-1") + QStringLiteral("/themes");
            case SecondDataDir:
                return data("data-2") + QStringLiteral("/themes");
            case Prefix:
                return data("prefix") + QStringLiteral("/share/themes");
        }
        return {};
    }

private Q_SLOTS:
    void init() {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(home()));
        qputenv("HOME", QFile::encodeName(home()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data("data-home")));
        qputenv("XDG_DATA_DIRS",
                QFile::encodeName(data("data-1") + QStringLiteral(":relative/ignored:") +
                                  data("data-2")));
        qputenv("GTK_DATA_PREFIX", QFile::encodeName(data("prefix")));
    }

    void switchesWhatGtkDraws_data() {
        QTest::addColumn<QList<Install>>("installed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<std::optional<bool>>("isDark");
        QTest::addColumn<QString>("toDark");   // "" when not switchable
        QTest::addColumn<QString>("toLight");  // "" when not switchable
        QTest::addColumn<QString>("why");      // a part of whyUnpaired(), "" when paired
        const std::optional<bool> light = false;
        const std::optional<bool> dark = true;
        const std::optional<bool> none;
        const Install adwaitaDark{DataHome, QStringLiteral("Adwaita-dark")};

        QTest::newRow("installed dark partner kept")
            << QList<Install>{{DataHome, "Greybird"}, {DataHome, "Greybird-dark"}, adwaitaDark}
            << "Greybird"
            << "Greybird" << light << "Greybird-dark"
            << "Greybird"
            << "";
        QTest::newRow("installed dark, light partner kept")
            << QList<Install>{{DataHome, "Greybird"}, {DataHome, "Greybird-dark"}}
            << "Greybird-dark"
            << "Greybird-dark" << dark << "Greybird-dark"
            << "Greybird"
            << "";
        // Xfce's own default on Debian 12: no GTK 3 theme of that name.
        QTest::newRow("uninstalled name treated as Adwaita")
            << QList<Install>{adwaitaDark} << "Xfce"
            << "Adwaita" << light << "Adwaita-dark"
            << "Xfce"
            << "";
        QTest::newRow("installed only for GTK 2 treated as Adwaita")
            << QList<Install>{{DataHome, "Xfce", "gtk-2.0/gtkrc"}, adwaitaDark} << "Xfce"
            << "Adwaita" << light << "Adwaita-dark"
            << "Xfce"
            << "";
        // Debian's "Default" and "Emacs" hold GTK 3 key themes only.
        QTest::newRow("gtk-3.0 folder without gtk.css treated as Adwaita")
            << QList<Install>{{Prefix, "Default", "gtk-3.0/gtk-keys.css"}, adwaitaDark} << "Default"
            << "Adwaita" << light << "Adwaita-dark"
            << "Default"
            << "";
        QTest::newRow("known pair not installed treated as Adwaita")
            << QList<Install>{adwaitaDark} << "Greybird-dark"
            << "Adwaita" << light << "Adwaita-dark"
            << "Greybird-dark"
            << "";
        QTest::newRow("letter case matters")
            << QList<Install>{{DataHome, "Greybird"}, {DataHome, "Greybird-dark"}, adwaitaDark}
            << "greybird"
            << "Adwaita" << light << "Adwaita-dark"
            << "greybird"
            << "";
        QTest::newRow("a path is no theme name")
            << QList<Install>{{DataHome, "Greybird"}, {DataHome, "Greybird-dark"}, adwaitaDark}
            << "../themes/Greybird"
            << "Adwaita" << light << "Adwaita-dark"
            << "../themes/Greybird"
            << "";
        QTest::newRow("empty name") << QList<Install>{adwaitaDark} << ""
                                    << "Adwaita" << light << "Adwaita-dark"
                                    << ""
                                    << "";
        QTest::newRow("Adwaita-dark installed") << QList<Install>{adwaitaDark} << "Adwaita-dark"
                                                << "Adwaita-dark" << dark << "Adwaita-dark"
                                                << "Adwaita"
                                                << "";
        QTest::newRow("in ~/.themes and a later data folder")
            << QList<Install>{{DotThemes, "Yaru"}, {SecondDataDir, "Yaru-dark"}} << "Yaru"
            << "Yaru" << light << "Yaru-dark"
            << "Yaru"
            << "";
        QTest::newRow("versioned folders only")
            << QList<Install>{{FirstDataDir, "Mint-Y", "gtk-3.24/gtk.css"},
                              {Prefix, "Mint-Y-Dark", "gtk-3.20/gtk.css"}}
            << "Mint-Y-Dark"
            << "Mint-Y-Dark" << dark << "Mint-Y-Dark"
            << "Mint-Y"
            << "";
        QTest::newRow("a version GTK 3.24 does not read")
            << QList<Install>{{DataHome, "Greybird"},
                              {DataHome, "Greybird-dark", "gtk-3.10/gtk.css"}}
            << "Greybird"
            << "Greybird" << none << ""
            << ""
            << "\u201cGreybird-dark\u201d is not";
        QTest::newRow("in GTK's own prefix") << QList<Install>{{Prefix, "Adwaita-dark"}} << "Xfce"
                                             << "Adwaita" << light << "Adwaita-dark"
                                             << "Xfce"
                                             << "";
        QTest::newRow("installed, its partner not")
            << QList<Install>{{DataHome, "Greybird"}, adwaitaDark} << "Greybird"
            << "Greybird" << none << ""
            << ""
            << "its dark partner \u201cGreybird-dark\u201d is not";
        // GTK 3 carries Adwaita but not Adwaita-dark.
        QTest::newRow("Adwaita without Adwaita-dark") << QList<Install>{} << "Adwaita"
                                                      << "Adwaita" << none << ""
                                                      << ""
                                                      << "\u201cAdwaita-dark\u201d is not";
        QTest::newRow("uninstalled name without Adwaita-dark")
            << QList<Install>{} << "Xfce"
            << "Adwaita" << none << ""
            << ""
            << "is not installed, so GTK draws Adwaita";
        QTest::newRow("installed theme of no known pair")
            << QList<Install>{{DataHome, "Numix"}, adwaitaDark} << "Numix"
            << "Numix" << none << ""
            << ""
            << "no known light or dark partner";
        QTest::newRow("carried by GTK, of no pair") << QList<Install>{adwaitaDark} << "HighContrast"
                                                    << "HighContrast" << none << ""
                                                    << ""
                                                    << "no known light or dark partner";
        QTest::newRow("carried inverse") << QList<Install>{adwaitaDark} << "HighContrastInverse"
                                         << "HighContrastInverse" << none << ""
                                         << ""
                                         << "no known";
    }
    void switchesWhatGtkDraws() {
        QFETCH(QList<Install>, installed);
        QFETCH(QString, name);
        QFETCH(QString, drawn);
        QFETCH(std::optional<bool>, isDark);
        QFETCH(QString, toDark);
        QFETCH(QString, toLight);
        QFETCH(QString, why);
        for (const Install& theme : installed) {
            QVERIFY(GtkThemeFolders::install(theme.name, theme.file, folder(theme.folder)));
        }
        QCOMPARE(GtkTheme::drawn(name), drawn);
        QCOMPARE(GtkTheme::isAvailable(name), drawn == name);
        QCOMPARE(GtkTheme::isDark(name), isDark);
        QCOMPARE(GtkTheme::switched(name, true).value_or(QString()), toDark);
        QCOMPARE(GtkTheme::switched(name, false).value_or(QString()), toLight);
        if (!why.isEmpty()) {
            const QString said = GtkTheme::whyUnpaired(name);
            QVERIFY2(said.contains(why), qPrintable(said));
        }
        QCOMPARE(GtkTheme::note(name).isEmpty(), drawn == name);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestGtkTheme)
#include "tst_gtktheme.moc"
