#include "app/AppDelegate.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "platform/script/AppleScript.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kTool = QStringLiteral("xfconf-query");

// The read and write of /Net/ThemeName; `write` runs with the new name in $6.
QByteArray xfconfScript(const QString& state, const QByteArray& write) {
    return "state='" + state.toUtf8() +
           "'\n"
           "[ \"$1 $2 $3 $4\" = '-c xsettings -p /Net/ThemeName' ] || "
           "{ echo 'unexpected arguments' >&2; exit 2; }\n"
           "if [ $# -eq 4 ]; then cat \"$state\"; exit 0; fi\n"
           "[ $# -eq 6 ] && [ \"$5\" = -s ] || exit 2\n" +
           write + "\n";
}

const QByteArray kWrites = "printf '%s\\n' \"$6\" > \"$state\"";

}  // namespace

// The Xfce backend against an xfconf-query stand-in, with GNOME's color-scheme on the
// GSettings keyfile backend (XDG_CURRENT_DESKTOP=XFCE comes from the test's environment).
class TestAppearanceXfce : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_bin;

    QString stateFile() const { return m_bin.filePath(QStringLiteral("theme")); }
    QString theme() const {
        QFile file(stateFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                              : QString();
    }
    void setTheme(const QString& theme) {
        QFile file(stateFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(theme.toUtf8() + '\n');
    }
    QString colorScheme() const {
        return InterfaceKeyfile::value(
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/glib-2.0/settings/keyfile"),
            QStringLiteral("color-scheme"));
    }
    void installTool(const QByteArray& write) {
        QVERIFY(StandIn::install(m_bin.path(), kTool, xfconfScript(stateFile(), write)));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_bin.isValid());
        qputenv("PATH", QFile::encodeName(m_bin.path()));
        DesktopCommand::setTimeout(std::chrono::milliseconds(300));
    }
    void init() { installTool(kWrites); }

    void toggleScriptFlipsTheDesktopAndBack() {
        setTheme(QStringLiteral("Adwaita"));
        const QString source = AppDelegate::appearanceToggleScript();
        QVariantMap errorInfo;
        QCOMPARE(AppleScript(source).executeAndReturnError(&errorInfo), QVariant(true));
        QVERIFY(errorInfo.isEmpty());
        QCOMPARE(theme(), QStringLiteral("Adwaita-dark"));
        QCOMPARE(colorScheme(), QStringLiteral("'prefer-dark'"));

        QCOMPARE(AppleScript(source).executeAndReturnError(&errorInfo), QVariant(false));
        QVERIFY(errorInfo.isEmpty());
        QCOMPARE(theme(), QStringLiteral("Adwaita"));
        QCOMPARE(colorScheme(), QStringLiteral("'default'"));
    }

    void choosesBackendFromDesktopList_data() {
        QTest::addColumn<QString>("desktops");
        QTest::addColumn<QString>("backend");
        QTest::newRow("Xfce") << "XFCE"
                              << "Xfce";
        QTest::newRow("Xfce in other case") << "xfce"
                                            << "Xfce";
        QTest::newRow("KDE") << "KDE"
                             << "KDE";
        QTest::newRow("KDE before GNOME") << "KDE:GNOME"
                                          << "KDE";
        QTest::newRow("Xfce name inside an entry") << "XFCE4" << QString();
        QTest::newRow("Plasma is not a desktop name") << "Plasma" << QString();
    }
    void choosesBackendFromDesktopList() {
        QFETCH(QString, desktops);
        QFETCH(QString, backend);
        const std::unique_ptr<Appearance> chosen = Appearance::backendForDesktop(desktops);
        QCOMPARE(chosen ? chosen->name() : QString(), backend);
    }

    void pairedThemeFollows_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("to");
        QTest::newRow("Greybird to dark") << "Greybird" << true << "Greybird-dark";
        QTest::newRow("Greybird-dark to light") << "Greybird-dark" << false << "Greybird";
        QTest::newRow("Yaru accent to dark") << "Yaru-blue" << true << "Yaru-blue-dark";
        QTest::newRow("already dark") << "Adwaita-dark" << true << "Adwaita-dark";
    }
    void pairedThemeFollows() {
        QFETCH(QString, from);
        QFETCH(bool, dark);
        QFETCH(QString, to);
        setTheme(from);
        const std::unique_ptr<Appearance> backend = Appearance::current();
        QVERIFY(backend);
        QCOMPARE(backend->isDark(), std::optional<bool>(from.endsWith(QLatin1String("-dark"))));
        QVERIFY(backend->setDark(dark));
        QCOMPARE(theme(), to);
        QCOMPARE(colorScheme(),
                 dark ? QStringLiteral("'prefer-dark'") : QStringLiteral("'default'"));
        QCOMPARE(backend->isDark(), std::optional<bool>(dark));
    }

    // A theme outside the known pairs keeps its name; the color-scheme key alone switches.
    void unknownThemeIsLeftAlone_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << "Numix";
        QTest::newRow("unknown -dark") << "Arc-dark";
        QTest::newRow("known name in other case") << "adwaita";
        QTest::newRow("doubled suffix") << "Greybird-dark-dark";
    }
    void unknownThemeIsLeftAlone() {
        QFETCH(QString, name);
        setTheme(name);
        const std::unique_ptr<Appearance> backend = Appearance::current();
        for (const bool dark : {true, false}) {
            QVERIFY(backend->setDark(dark));
            QCOMPARE(backend->isDark(), std::optional<bool>(dark));
            QCOMPARE(theme(), name);
        }
    }

    void failingToolChangesNothing_data() {
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<bool>("missing");
        QTest::newRow("write refused")
            << QByteArray("echo 'Failed to set property' >&2; exit 1") << false;
        QTest::newRow("write ignored with exit 0") << QByteArray("exit 0") << false;
        QTest::newRow("write hangs") << QByteArray("exec sleep 30") << false;
        QTest::newRow("tool missing") << QByteArray() << true;
    }
    void failingToolChangesNothing() {
        QFETCH(QByteArray, write);
        QFETCH(bool, missing);
        setTheme(QStringLiteral("Adwaita"));
        if (missing) {
            QVERIFY(StandIn::install(m_bin.path(), kTool, QByteArray()));
        } else {
            installTool(write);
        }
        const QString colorSchemeBefore = colorScheme();

        QVariantMap errorInfo;
        QVERIFY(!AppleScript(AppDelegate::appearanceToggleScript())
                     .executeAndReturnError(&errorInfo)
                     .isValid());
        QVERIFY(!errorInfo.isEmpty());
        QCOMPARE(theme(), QStringLiteral("Adwaita"));
        QCOMPARE(colorScheme(), colorSchemeBefore);
    }

    void hangingReadIsBounded() {
        QVERIFY(StandIn::install(m_bin.path(), kTool, "exec sleep 30\n"));
        const std::unique_ptr<Appearance> backend = Appearance::current();
        QCOMPARE(backend->isDark(), std::optional<bool>());
        QVERIFY(!backend->setDark(true));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceXfce)
#include "tst_appearance_xfce.moc"
