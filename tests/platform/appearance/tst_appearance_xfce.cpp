#include "switch/AppearanceSwitch.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/DesktopCommand.h"
#include "platform/appearance/tst_appearance_keyfile.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "platform/script/AppleScript.h"
#include "support/GtkThemeFolders.h"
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

// The Xfce backend against xfconf-query stand-ins, for the failures the real tool cannot be made
// to show (a refused or silently ignored write, a hang, a garbled answer); the switch itself runs
// against the real xfconfd in tst_appearance_session_xfce.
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
        // Adwaita pairs only where GTK 3 finds Adwaita-dark, as Debian's desktops install it.
        QVERIFY(GtkThemeFolders::install(QStringLiteral("Adwaita-dark")));
        qputenv("PATH", QFile::encodeName(m_bin.path()));
        DesktopCommand::setTimeout(std::chrono::milliseconds(300));
    }
    void init() { installTool(kWrites); }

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
        QVERIFY(!AppleScript(AppearanceSwitch::scriptFor(AppearanceSwitch::Request::Toggle))
                     .executeAndReturnError(&errorInfo)
                     .isValid());
        QVERIFY(!errorInfo.value("errorBriefMessage").toString().isEmpty());
        QCOMPARE(theme(), QStringLiteral("Adwaita"));
        QCOMPARE(colorScheme(), colorSchemeBefore);
    }

    void unreadableThemeIsAnError_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("reason");
        QTest::newRow("hangs") << QByteArray("exec sleep 30\n") << "did not answer";
        QTest::newRow("empty answer") << QByteArray("exit 0\n") << "no theme name";
        QTest::newRow("other error")
            << QByteArray("echo 'Channel \"xsettings\" is locked' >&2; exit 1\n") << "is locked";
    }
    void unreadableThemeIsAnError() {
        QFETCH(QByteArray, script);
        QFETCH(QString, reason);
        QVERIFY(StandIn::install(m_bin.path(), kTool, script));
        const std::unique_ptr<Appearance> backend = Appearance::current();
        QCOMPARE(backend->isDark(), std::optional<bool>());
        QVERIFY(!backend->setDark(true));
        QVERIFY2(backend->failureReason().contains(reason), qPrintable(backend->failureReason()));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearanceXfce)
#include "tst_appearance_xfce.moc"
