#include <QCoreApplication>
#include <QtTest>

#include <QDir>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

#include "commandline/CommandLine.h"
#include "app/DefaultsKeys.h"
#include "platform/core/Bundle.h"
#include "platform/desktop/LoginItems.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/storage/UserDefaults.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include "BuildSettings.h"

#include <memory>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
               const QString& program = qEnvironmentVariable("LUMENSWAP_PROGRAM")) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString colorScheme() {
    QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("(unset)");
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("color-scheme=")) {
            return QString::fromUtf8(line.mid(int(sizeof("color-scheme=")) - 1));
        }
    }
    return QStringLiteral("(unset)");
}

}  // namespace

// The program's command line, run as a user runs it: exit statuses, what it prints, what it
// changes; with no running instance, and with one that it hands the request to.
class TestCommandLine : public QObject {
    Q_OBJECT

    const QString m_identifier = Bundle::main().bundleIdentifier();

private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("error");
        using C = CommandLine::Command;
        QTest::newRow("nothing") << QStringList{} << int(C::Launch) << QString();
        QTest::newRow("toggle") << QStringList{"--toggle"} << int(C::Toggle) << QString();
        QTest::newRow("diagnose") << QStringList{"--diagnose"} << int(C::Diagnose) << QString();
        QTest::newRow("two commands") << QStringList{"--dark", "--light"} << int(C::Launch)
                                      << QStringLiteral("Choose one of --dark, --light.");
        QTest::newRow("unknown") << QStringList{"--darker"} << int(C::Launch)
                                 << QStringLiteral("Unknown option 'darker'.");
        QTest::newRow("single dash") << QStringList{"-toggle"} << int(C::Toggle) << QString();
        QTest::newRow("argument") << QStringList{"file"} << int(C::Launch)
                                  << QStringLiteral("Unexpected argument 'file'.");
        QTest::newRow("shortcut alone")
            << QStringList{"--shortcut"} << int(C::Shortcut) << QString();
        QTest::newRow("shortcut with keys")
            << QStringList{"--shortcut", "<Super>d"} << int(C::Shortcut) << QString();
        QTest::newRow("shortcut=keys")
            << QStringList{"--shortcut=none"} << int(C::Shortcut) << QString();
        QTest::newRow("shortcut, two keys")
            << QStringList{"--shortcut", "<Super>d", "<Super>e"} << int(C::Launch)
            << QStringLiteral("Unexpected argument '<Super>d'.");
        QTest::newRow("keys without shortcut") << QStringList{"<Super>d"} << int(C::Launch)
                                               << QStringLiteral("Unexpected argument '<Super>d'.");
    }
    // The interface is named at build time (moc needs a literal); it must be the name the
    // instance is reached by.
    void interfaceNameIsTheServiceName_data() {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("path");
        QTest::newRow("digit element") << "com.example.app.1"
                                       << "com.example.app._1"
                                       << "/com/example/app/_1";
        QTest::newRow("hyphen") << "org.my-site.App"
                                << "org.my_site.App"
                                << "/org/my_site/App";
        QTest::newRow("already valid") << "org.example.App"
                                       << "org.example.App"
                                       << "/org/example/App";
    }
    void interfaceNameIsTheServiceName() {
        QFETCH(QString, identifier);
        QFETCH(QString, service);
        QFETCH(QString, path);
        QCOMPARE(InstanceForwarding::serviceName(identifier), service);
        QCOMPARE(InstanceForwarding::objectPath(identifier), path);
        QCOMPARE(InstanceForwarding::serviceName(m_identifier),
                 QStringLiteral(LUMENSWAP_DBUS_INTERFACE));
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(int, command);
        QFETCH(QString, error);
        const CommandLine::Parsed parsed =
            CommandLine::parse(QStringList{QStringLiteral("lumenswap")} + arguments);
        QCOMPARE(parsed.error, error);
        QCOMPARE(int(parsed.command), command);
    }

    // Without a running instance everything is done in the process, with or without a bus.
    // Usage errors are told in the session's language, though the command line is read
    // before any application exists (the toolkit's own texts from its catalogue); what
    // --status prints stays English for the scripts that read it.
    void usageErrorsInTheSessionsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("ours, German") << "de_DE.UTF-8" << QStringList{"--dark", "--light"}
                                      << "lumenswap: Wählen Sie eine der Optionen --dark, "
                                         "--light.\nWeitere Informationen mit „lumenswap "
                                         "--help“.\n";
        QTest::newRow("the toolkit's, German")
            << "de" << QStringList{"--darker"}
            << "lumenswap: Unbekannte Option 'darker'.\nWeitere Informationen mit „lumenswap "
               "--help“.\n";
        QTest::newRow("Japanese") << "ja" << QStringList{"file"}
                                  << "lumenswap: 予期しない引数「file」です。\n"
                                     "「lumenswap --help」を参照してください。\n";
        QTest::newRow("English") << "C" << QStringList{"file"}
                                 << "lumenswap: Unexpected argument 'file'.\nTry 'lumenswap "
                                    "--help'.\n";
    }
    void usageErrorsInTheSessionsLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), language);
        const Run run = runProgram(arguments, environment);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromUtf8(run.err), err);
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        QCOMPARE(runProgram({QStringLiteral("--status")}, environment).out, QByteArray("light\n"));
    }

    void withoutRunningInstance_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");  // a part of the one line, or empty for none
        QTest::addColumn<QString>("scheme");
        const QString one = QStringLiteral("(unset)");
        QTest::newRow("status before any switch")
            << "GNOME" << QStringList{"--status"} << 0 << "light\n"
            << "" << one;
        QTest::newRow("toggle") << "GNOME" << QStringList{"--toggle"} << 0 << ""
                                << ""
                                << "'prefer-dark'";
        QTest::newRow("status when dark") << "GNOME" << QStringList{"--status"} << 0 << "dark\n"
                                          << ""
                                          << "'prefer-dark'";
        QTest::newRow("dark when dark") << "ubuntu:GNOME" << QStringList{"--dark"} << 0 << ""
                                        << ""
                                        << "'prefer-dark'";
        QTest::newRow("light") << "GNOME" << QStringList{"--light"} << 0 << ""
                               << ""
                               << "'default'";
        // A desktop without a backend switches GNOME's colour-scheme key, which the portal
        // serves; without that schema it says why.
        QTest::newRow("toggle, desktop without a backend")
            << "Sway" << QStringList{"--toggle"} << 0 << ""
            << ""
            << "'prefer-dark'";
        QTest::newRow("status, no desktop named") << "" << QStringList{"--status"} << 0 << "dark\n"
                                                  << ""
                                                  << "'prefer-dark'";
        QTest::newRow("toggle back, desktop without a backend")
            << "Sway" << QStringList{"--toggle"} << 0 << ""
            << ""
            << "'default'";
        QTest::newRow("toggle, desktop without a backend and no schema")
            << "Sway no-schema" << QStringList{"--toggle"} << 1 << ""
            << "no backend of its own for this desktop (Sway)"
            << "'default'";
        QTest::newRow("status, no desktop named and no schema")
            << " no-schema" << QStringList{"--status"} << 1 << ""
            << "No desktop is named in XDG_CURRENT_DESKTOP"
            << "'default'";
        QTest::newRow("toggle, the desktop's tool fails")
            << "XFCE" << QStringList{"--toggle"} << 1 << ""
            << "xfconf-query failed"
            << "'default'";
        QTest::newRow("two commands") << "GNOME" << QStringList{"--toggle", "--status"} << 2 << ""
                                      << "Choose one of --toggle, --status."
                                      << "'default'";
        QTest::newRow("version") << "GNOME" << QStringList{"--version"} << 0 << "lumenswap 1.2.1\n"
                                 << ""
                                 << "'default'";
        // The line alone on standard output, so that it can be appended to the file.
        QTest::newRow("shortcut, Sway's line")
            << "sway" << QStringList{"--shortcut", "<Super>d"} << 0
            << "bindsym Mod4+d exec lumenswap --toggle\n"
            << "sway/config, which Lumenswap does not write; add this line to it:"
            << "'default'";
        QTest::newRow("shortcut=, Hyprland's line")
            << "Hyprland" << QStringList{"--shortcut=<Control><Alt>F5"} << 0
            << "bind = CTRL ALT, F5, exec, lumenswap --toggle\n"
            << "hypr/hyprland.conf"
            << "'default'";
        QTest::newRow("shortcut, keys that are not keys")
            << "GNOME" << QStringList{"--shortcut", "<Super>dd"} << 2 << ""
            << "'<Super>dd' is not a shortcut: unknown key \u201cdd\u201d"
            << "'default'";
        QTest::newRow("shortcut, a desktop without shortcut settings")
            << "Foo" << QStringList{"--shortcut"} << 1 << ""
            << "this desktop (Foo) has no shortcut settings Lumenswap knows"
            << "'default'";
    }
    void withoutRunningInstance() {
        QFETCH(QString, desktop);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, scheme);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QString name = desktop;
        if (name.endsWith(QLatin1String(" no-schema"))) {
            // No schema at all: GSettings looks only in an empty folder.
            name.chop(int(qstrlen(" no-schema")));
            const QString empty = QDir::homePath() + QStringLiteral("/no-schemas");
            QDir().mkpath(empty);
            environment.insert(QStringLiteral("GSETTINGS_SCHEMA_DIR"), empty);
            environment.insert(QStringLiteral("XDG_DATA_DIRS"), empty);
        }
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), name);
        const Run run = runProgram(arguments, environment);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QString::fromUtf8(run.out), out);
        if (err.isEmpty()) {
            QCOMPARE(run.err, QByteArray());
        } else {
            QVERIFY2(run.err.startsWith("lumenswap: ") && run.err.contains(err.toUtf8()),
                     run.err.constData());
            // One line naming the cause (a usage error adds where to read more).
            QVERIFY2(run.err.count('\n') == (exitCode == 2 ? 2 : 1), run.err.constData());
        }
        QCOMPARE(colorScheme(), scheme);
    }

    // The command line follows the start's rules for HOME and the XDG folders, and GLib sees
    // them the same way: a relative XDG_CONFIG_HOME is ignored (and said so), not a folder
    // under the working one.
    void followsTheStartsRulesForHomeAndXdg_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");  // null: unset
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::newRow("toggle, relative XDG_CONFIG_HOME")
            << QStringList{"--toggle"} << QByteArray("XDG_CONFIG_HOME") << QByteArray("rel") << 0
            << "XDG_CONFIG_HOME=rel holds a relative path";
        QTest::newRow("status, relative XDG_CONFIG_HOME")
            << QStringList{"--status"} << QByteArray("XDG_CONFIG_HOME") << QByteArray("rel") << 0
            << "XDG_CONFIG_HOME=rel holds a relative path";
        QTest::newRow("dark, HOME unset") << QStringList{"--dark"} << QByteArray("HOME")
                                          << QByteArray() << 1 << "HOME is not set";
        QTest::newRow("diagnose, relative HOME")
            << QStringList{"--diagnose"} << QByteArray("HOME") << QByteArray("home") << 1
            << "HOME (home) is not an absolute path";
    }
    void followsTheStartsRulesForHomeAndXdg() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        // GLib's own default for the relative XDG_CONFIG_HOME is HOME's .config: the test's.
        QCOMPARE(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath() + "/.config");
        QTemporaryDir working;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        value.isNull()
            ? environment.remove(QString::fromLatin1(variable))
            : environment.insert(QString::fromLatin1(variable), QString::fromLatin1(value));
        const QString before = colorScheme();
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(working.path());
        process.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), arguments);
        QVERIFY(process.waitForFinished(30000));
        const QByteArray error = process.readAllStandardError();
        QCOMPARE(process.exitCode(), exitCode);
        QVERIFY2(error.startsWith("lumenswap: ") && error.contains(err.toUtf8()),
                 error.constData());
        QCOMPARE(error.count('\n'), 1);
        QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        if (arguments.constFirst() == QLatin1String("--toggle")) {
            QVERIFY(colorScheme() != before);
            // Back as it was, for the tests after this one.
            environment.insert(QString::fromLatin1(variable), qEnvironmentVariable(variable));
            QCOMPARE(runProgram(arguments, environment).exitCode, 0);
            QCOMPARE(colorScheme(), before);
        } else {
            QCOMPARE(colorScheme(), before);
        }
    }

    void helpNamesEveryOption() {
        const Run run =
            runProgram({QStringLiteral("--help")}, QProcessEnvironment::systemEnvironment());
        QCOMPARE(run.exitCode, 0);
        for (const char* option :
             {"--toggle", "--dark", "--light", "--status", "--diagnose", "--version", "--help"}) {
            QVERIFY2(run.out.contains(option), option);
        }
    }

    void diagnoseTellsEachLayer() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        const Run run = runProgram({QStringLiteral("--diagnose")}, environment);
        QCOMPARE(run.exitCode, 0);
        const QString text = QString::fromUtf8(run.out);
        for (const char* part :
             {"XDG_CURRENT_DESKTOP: GNOME", "backend: GNOME",
              "org.gnome.desktop.interface color-scheme: 'default'",
              "portal org.freedesktop.appearance color-scheme: no portal answered",
              "StatusNotifierWatcher: not on the session bus", "autostart/",
              "run at login by: the desktop (GNOME)", "state: absent", "D-Bus: no session bus",
              "result: make the desktop dark through the GNOME backend"}) {
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(part + ("\n" + text)));
        }
        // GNOME runs the entries itself: systemd is not asked.
        QVERIFY2(!text.contains(QLatin1String("xdg-desktop-autostart.target")), qPrintable(text));
        QCOMPARE(colorScheme(), QStringLiteral("'default'"));
    }

    // A compositor alone, with no systemd user manager on a bus: an entry would never run, so
    // the report says what to add instead, whether or not the entry is there.
    void diagnoseTellsWhatToAddWhereNothingRunsTheEntry_data() {
        QTest::addColumn<bool>("entry");
        QTest::addColumn<QString>("state");
        QTest::newRow("no entry") << false << "state: absent; this session would not run it.";
        QTest::newRow("entry written") << true << "state: written, but not run by this session.";
    }
    void diagnoseTellsWhatToAddWhereNothingRunsTheEntry() {
        QFETCH(bool, entry);
        QFETCH(QString, state);
        const QString helper = QString::fromLatin1(BuildSettings::helperIdentifier);
        if (entry) {
            QVERIFY(LoginItems::enable(helper, LoginItems::helperProgramPath()));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
        const Run run = runProgram({QStringLiteral("--diagnose")}, environment);
        if (entry) {
            QVERIFY(LoginItems::disable(helper));
        }
        QCOMPARE(run.exitCode, 0);
        const QString text = QString::fromUtf8(run.out);
        for (const QString& part :
             {QStringLiteral("xdg-desktop-autostart.target: no systemd user manager on the "
                             "session bus"),
              QStringLiteral("run at login by: nothing in this session"), state,
              QStringLiteral("\u201cexec lumenswap\u201d")}) {
            QVERIFY2(text.contains(part), qPrintable(part + u'\n' + text));
        }
        const qsizetype at = text.indexOf(QLatin1String("  state: "));
        QVERIFY2(!text.mid(at, text.indexOf(u'\n', at) - at).contains(QLatin1String("enabled")),
                 qPrintable(text));
    }

    // The switch needs nothing of the window and tray module; a start without the module says
    // the program is incomplete instead of failing silently.
    void withoutItsModule() {
        QTemporaryDir folder;
        const QString lone = folder.filePath(QStringLiteral("lumenswap"));
        QVERIFY(QFile::copy(qEnvironmentVariable("LUMENSWAP_PROGRAM"), lone));
        QVERIFY(QFile::setPermissions(lone, QFile::ReadOwner | QFile::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("none")));

        const QString before = colorScheme();
        QCOMPARE(runProgram({QStringLiteral("--toggle")}, environment, lone).exitCode, 0);
        QVERIFY(colorScheme() != before);
        QCOMPARE(runProgram({QStringLiteral("--toggle")}, environment, lone).exitCode, 0);
        QCOMPARE(colorScheme(), before);

        for (const QStringList& arguments : {QStringList{}, QStringList{"--diagnose"}}) {
            const Run run = runProgram(arguments, environment, lone);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains("lumenswap: the program is incomplete") &&
                         run.err.contains("lumenswap-app.so"),
                     run.err.constData());
        }
    }

    // With an instance running on the session bus, a second start hands its request over:
    // the instance switches and its Dark property follows.
    void runningInstanceTakesTheRequest() {
        UserDefaults::resetStandard();
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        PrivateSessionBus bus(environment);
        QVERIFY(!bus.address().isEmpty());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromUtf8(bus.address()));
        QDBusConnection connection = QDBusConnection::connectToBus(
            QString::fromUtf8(bus.address()), QStringLiteral("commandline-test"));
        QVERIFY(connection.isConnected());

        QProcess instance;
        instance.setProcessEnvironment(environment);
        instance.setProcessChannelMode(QProcess::ForwardedChannels);
        instance.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {});
        QVERIFY(instance.waitForStarted());
        const QString service = InstanceForwarding::serviceName(m_identifier);
        const QString path = InstanceForwarding::objectPath(m_identifier);
        QTRY_VERIFY_WITH_TIMEOUT(connection.interface()->isServiceRegistered(service), 20000);
        QCOMPARE(bus.ownerPid(service), instance.processId());

        auto dark = [&]() -> QVariant {
            QDBusMessage get = QDBusMessage::createMethodCall(
                service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"));
            get << service << QStringLiteral("Dark");
            const QDBusMessage reply = connection.call(get);
            return reply.type() == QDBusMessage::ReplyMessage
                       ? qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant()
                       : QVariant();
        };
        QCOMPARE(dark(), QVariant(false));
        QSignalSpy announced(this, SIGNAL(propertiesChanged(QString, QVariantMap, QStringList)));
        QVERIFY(connection.connect(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"), this,
                                   SIGNAL(propertiesChanged(QString, QVariantMap, QStringList))));

        Run run = runProgram({QStringLiteral("--toggle")}, environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(colorScheme(), QStringLiteral("'prefer-dark'"));
        QCOMPARE(dark(), QVariant(true));
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(announced.first().at(0).toString(), service);
        QCOMPARE(announced.first().at(1).value<QVariantMap>(),
                 (QVariantMap{{QStringLiteral("Dark"), true}}));

        run = runProgram({QStringLiteral("--light")}, environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(colorScheme(), QStringLiteral("'default'"));
        QCOMPARE(dark(), QVariant(false));

        // Straight over D-Bus, as a keyboard shortcut would.
        QDBusMessage toggle =
            QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Toggle"));
        QCOMPARE(connection.call(toggle).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(colorScheme(), QStringLiteral("'prefer-dark'"));
        QDBusMessage setDark =
            QDBusMessage::createMethodCall(service, path, service, QStringLiteral("SetDark"));
        setDark << false;
        QCOMPARE(connection.call(setDark).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(colorScheme(), QStringLiteral("'default'"));
        QTRY_COMPARE(announced.count(), 4);

        // A plain second start asks the instance to show itself and ends with 0, silently.
        run = runProgram({}, environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(instance.state(), QProcess::Running);

        // The instance switches its own desktop, whatever the caller's environment names.
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("Sway"));
        run = runProgram({QStringLiteral("--toggle")}, environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(colorScheme(), QStringLiteral("'prefer-dark'"));

        // With no bus to reach it, the second start still ends with 0 and says why nothing
        // showed; a switch is then made in the process.
        QProcessEnvironment noBus = environment;
        noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                     QStringLiteral("unix:path=/nonexistent"));
        noBus.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        run = runProgram({}, noBus);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("already running"), run.err.constData());
        run = runProgram({QStringLiteral("--toggle")}, noBus);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(colorScheme(), QStringLiteral("'default'"));

        instance.terminate();
        QVERIFY(instance.waitForFinished(20000));
        QCOMPARE(instance.exitCode(), 0);
    }

Q_SIGNALS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);
};

LUMENSWAP_TEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
