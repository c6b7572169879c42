#include <QCoreApplication>
#include <QtTest>

#include "platform/launch/StartupChecks.h"
#include "support/TestEnvironment.h"

using Variables = QMap<QByteArray, QByteArray>;
Q_DECLARE_METATYPE(Variables)

// The decisions taken before the application object exists, on environments given whole.
class TestStartupChecks : public QObject {
    Q_OBJECT

    static StartupChecks::Environment from(const Variables& variables) {
        return [variables](const char* name) -> std::optional<QByteArray> {
            const auto found = variables.constFind(QByteArray(name));
            return found == variables.constEnd() ? std::nullopt : std::optional<QByteArray>(*found);
        };
    }

private Q_SLOTS:
    void xdgCorrections_data() {
        QTest::addColumn<Variables>("environment");
        QTest::addColumn<QString>("expected");  // name=value or name unset, joined by spaces
        QTest::newRow("absolute paths stay")
            << Variables{{"XDG_CONFIG_HOME", "/home/u/.config"}, {"XDG_DATA_DIRS", "/a:/b"}} << "";
        QTest::newRow("nothing set") << Variables{} << "";
        QTest::newRow("empty counts as unset") << Variables{{"XDG_CONFIG_HOME", ""}} << "";
        QTest::newRow("relative config home")
            << Variables{{"XDG_CONFIG_HOME", "rel/config"}} << "XDG_CONFIG_HOME unset";
        QTest::newRow("relative data, cache, state and runtime")
            << Variables{{"XDG_DATA_HOME", "d"},
                         {"XDG_CACHE_HOME", "./c"},
                         {"XDG_STATE_HOME", "~/s"},
                         {"XDG_RUNTIME_DIR", "r"}}
            << "XDG_DATA_HOME unset XDG_CACHE_HOME unset XDG_STATE_HOME unset XDG_RUNTIME_DIR "
               "unset";
        QTest::newRow("relative entries leave the lists")
            << Variables{{"XDG_CONFIG_DIRS", "rel:/etc/xdg::x"}, {"XDG_DATA_DIRS", "/usr/share"}}
            << "XDG_CONFIG_DIRS=/etc/xdg";
        QTest::newRow("a list of relative entries only")
            << Variables{{"XDG_DATA_DIRS", "a:b"}} << "XDG_DATA_DIRS unset";
        QTest::newRow("other variables are not ours")
            << Variables{{"XDG_CURRENT_DESKTOP", "GNOME"}, {"XDG_SESSION_TYPE", "x11"}} << "";
    }
    void xdgCorrections() {
        QFETCH(Variables, environment);
        QFETCH(QString, expected);
        QStringList got;
        for (const auto& [name, value] : EnvironmentRules::xdgCorrections(from(environment))) {
            got << (value ? QString::fromLatin1(name + '=' + *value)
                          : QString::fromLatin1(name) + QStringLiteral(" unset"));
        }
        QCOMPARE(got.join(u' '), expected);
    }

    void home_data() {
        QTest::addColumn<Variables>("environment");
        QTest::addColumn<bool>("refused");
        QTest::newRow("absolute") << Variables{{"HOME", "/home/u"}} << false;
        QTest::newRow("unset") << Variables{} << true;
        QTest::newRow("empty") << Variables{{"HOME", ""}} << true;
        QTest::newRow("relative") << Variables{{"HOME", "home/u"}} << true;
    }
    void home() {
        QFETCH(Variables, environment);
        QFETCH(bool, refused);
        const QString problem = EnvironmentRules::homeProblem(from(environment));
        QCOMPARE(!problem.isNull(), refused);
        if (refused) {
            QVERIFY2(problem.contains(QStringLiteral("HOME")), qPrintable(problem));
        }
    }

    void display_data() {
        QTest::addColumn<Variables>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        const QStringList none{QStringLiteral("lumenswap")};
        QTest::newRow("X11") << Variables{{"DISPLAY", ":0"}} << none << true;
        QTest::newRow("Wayland") << Variables{{"WAYLAND_DISPLAY", "wayland-0"}} << none << true;
        QTest::newRow("nothing") << Variables{} << none << false;
        QTest::newRow("empty DISPLAY") << Variables{{"DISPLAY", ""}} << none << false;
        QTest::newRow("offscreen") << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << none << true;
        QTest::newRow("plugin with options")
            << Variables{{"QT_QPA_PLATFORM", "vnc:size=800x600"}} << none << true;
        QTest::newRow("list ending in a displayless plugin")
            << Variables{{"QT_QPA_PLATFORM", "xcb;offscreen"}} << none << true;
        QTest::newRow("plugins that need a display")
            << Variables{{"QT_QPA_PLATFORM", "wayland;xcb"}} << none << false;
        QTest::newRow("-platform argument")
            << Variables{} << QStringList{"lumenswap", "-platform", "minimal"} << true;
        QTest::newRow("--platform argument wins over the variable")
            << Variables{{"QT_QPA_PLATFORM", "offscreen"}}
            << QStringList{"lumenswap", "--platform", "xcb"} << false;
        QTest::newRow("-platform without a value")
            << Variables{} << QStringList{"lumenswap", "-platform"} << false;
    }
    void display() {
        QFETCH(Variables, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QCOMPARE(StartupChecks::hasDisplay(from(environment), arguments), display);
    }

    // The displays the toolkit would open, in its order: what the start checks before it.
    void displayChoices_data() {
        QTest::addColumn<Variables>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<QString>("expected");  // kind name, joined by ", "
        const QStringList none{QStringLiteral("lumenswap")};
        QTest::newRow("X11") << Variables{{"DISPLAY", ":0"}} << none << true << "x11 :0";
        QTest::newRow("nothing named") << Variables{} << none << true << "x11 ";
        QTest::newRow("WAYLAND_DISPLAY first, then X11")
            << Variables{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-1"}} << none << true
            << "wayland wayland-1, x11 :0";
        QTest::newRow("WAYLAND_DISPLAY alone, no plugin for it")
            << Variables{{"WAYLAND_DISPLAY", "wayland-1"}} << none << false
            << "no-plugin wayland-1, x11 ";
        QTest::newRow("an empty WAYLAND_DISPLAY counts")
            << Variables{{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}} << none << true
            << "wayland , x11 :0";
        QTest::newRow("Wayland session")
            << Variables{{"XDG_SESSION_TYPE", "wayland"}} << none << true << "wayland , x11 ";
        QTest::newRow("X11 session with WAYLAND_DISPLAY")
            << Variables{{"XDG_SESSION_TYPE", "x11"}, {"WAYLAND_DISPLAY", "w"}} << none << true
            << "wayland w, x11 ";
        QTest::newRow("QT_QPA_PLATFORM replaces the choice")
            << Variables{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}} << none << true
            << "x11 ";
        QTest::newRow("a displayless plugin ends the list")
            << Variables{{"QT_QPA_PLATFORM", "xcb;offscreen;wayland"}, {"DISPLAY", ":1"}} << none
            << true << "x11 :1, none offscreen";
        QTest::newRow("names in any case, with options")
            << Variables{{"QT_QPA_PLATFORM", " XCB:dpi=96 ;Wayland-EGL"}, {"DISPLAY", ":1"}} << none
            << true << "x11 :1, wayland ";
        QTest::newRow("a plugin not checked here")
            << Variables{{"QT_QPA_PLATFORM", "eglfs"}} << none << true << "none eglfs";
        QTest::newRow("-platform and -display")
            << Variables{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}
            << QStringList{"lumenswap", "-platform", "xcb", "--display", ":5"} << true << "x11 :5";
    }
    void displayChoices() {
        QFETCH(Variables, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, waylandPlugin);
        QFETCH(QString, expected);
        QStringList got;
        for (const StartupChecks::DisplayChoice& choice :
             StartupChecks::displayChoices(from(environment), arguments, waylandPlugin)) {
            static const char* const kinds[] = {"x11", "wayland", "no-plugin", "none"};
            got << QString::fromLatin1(kinds[choice.kind]) + u' ' + QString::fromUtf8(choice.name);
        }
        QCOMPARE(got.join(QStringLiteral(", ")), expected);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestStartupChecks)
#include "tst_startupchecks.moc"
