/*
 * Switches the desktop between light and dark in three ways and checks which hook scripts ran, for
 * which side and under which process. Before each test a recording hook is laid down per side and
 * the old record removed. The tests read the current side from the settings file rather than
 * assume one, switch, and compare the recorded lines with the ones they expect. The parent pid in
 * a line tells whether this process, a command line or a separate instance ran the hook.
 */
#include <QApplication>
#include <QtTest>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>

#include "AppTestSupport.h"
#include "app/DefaultsKeys.h"
#include "hooks/HookFolder.h"
#include "platform/instance/InstanceForwarding.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <sys/stat.h>

namespace {

// Each hook adds a line to $HOME/ran: its side, its only argument, its parent's pid.
void installHooks() {
    for (const bool dark : {true, false}) {
        const QString folder = HookFolder::path(dark);
        QVERIFY(QDir().mkpath(folder));
        // mkpath leaves the modes to the umask, so the folder and its parent are both set to 0700
        // outright.
        for (const QString& path : {folder, QFileInfo(folder).path()}) {
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0700), 0);
        }
        QFile hook(folder + QStringLiteral("/10-record"));
        QVERIFY(hook.open(QIODevice::WriteOnly));
        hook.write("#!/bin/sh\necho \"$LUMENSWAP_APPEARANCE $# $0 $PPID\" >> \"$HOME/ran\"\n");
        // Closing flushes the script, and the system may refuse to execute a file still open for
        // writing.
        hook.close();
        QCOMPARE(::chmod(QFile::encodeName(hook.fileName()).constData(), 0755), 0);
    }
}

// A missing file gives an empty list, so "no hook has run" compares as size 0. Skipping empty
// parts drops the piece after the last newline: "a\nb\n" gives two entries.
QStringList ran() {
    QFile file(QDir::homePath() + QStringLiteral("/ran"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// What a hook of `side` run by the process `parent` records.
QString record(bool dark, qint64 parent) {
    const QString side = dark ? QStringLiteral("dark") : QStringLiteral("light");
    return QStringLiteral("%1 0 %2/10-record %3").arg(side, HookFolder::path(dark)).arg(parent);
}

// Reads the file anew on each call, so a switch made by another process is seen. A missing file or
// any other value counts as light.
bool isDark() {
    QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile"));
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("color-scheme='prefer-dark'");
}

struct Run {
    // Stays -1 when the program does not start, crashes or outlasts the 30 seconds, so a
    // comparison with 0 fails in each case.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), arguments);
    Run run;
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
    }
    return run;
}

// The rest is this process's own environment, so the child shares the HOME and XDG_CONFIG_HOME
// that ran() and isDark() read from.
QProcessEnvironment gnome() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    return environment;
}

}  // namespace

// The user's hooks after each way of switching: the status menu, the command line on its
// own, and the command line handing its request to the running instance.
class TestHookSwitch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        installHooks();
        QFile::remove(QDir::homePath() + QStringLiteral("/ran"));
    }

    void menuSwitchRunsTheNewSidesHooks() {
        Launch launch;
        QAction* item = launch.statusMenuItem(QStringLiteral("switchMode:"));
        QVERIFY(item);
        QStringList expected;
        // Two rounds cover both directions, whichever side comes first. The list grows and is
        // compared whole, so a hook run twice or for the wrong side shows up.
        for (int i = 0; i < 2; ++i) {
            const bool dark = !isDark();
            item->trigger();
            expected << record(dark, QCoreApplication::applicationPid());
            QTRY_COMPARE(ran(), expected);
            QCOMPARE(isDark(), dark);
        }
    }

    // The command line waits for its hooks: they are done when it exits. A request for the
    // side the desktop is on already changes nothing and runs nothing.
    void commandLineRunsTheNewSidesHooksBeforeItExits() {
        const bool dark = !isDark();
        Run run = runProgram({QStringLiteral("--toggle")}, gnome());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(ran().size(), 1);
        // The pid of the finished command line is not known here, so record() is given 0 and that
        // last digit is cut off: "dark 0 /h/10-record 0" leaves a prefix ending in the space
        // before the pid.
        QVERIFY2(ran().constFirst().startsWith(record(dark, 0).chopped(1)), qPrintable(ran()[0]));
        const QString side = dark ? QStringLiteral("--dark") : QStringLiteral("--light");
        QCOMPARE(runProgram({side}, gnome()).exitCode, 0);
        QCOMPARE(ran().size(), 1);
        const QString other = dark ? QStringLiteral("--light") : QStringLiteral("--dark");
        QCOMPARE(runProgram({other}, gnome()).exitCode, 0);
        QCOMPARE(ran().size(), 2);
        QVERIFY(ran().last().startsWith(record(!dark, 0).chopped(1)));

        // A failing hook is told on standard error and leaves the switch's status alone.
        QFile failing(HookFolder::path(dark) + QStringLiteral("/20-fail"));
        // The desktop is on the other side by now, so the next toggle goes back to `dark`, whose
        // folder holds this hook.
        QVERIFY(failing.open(QIODevice::WriteOnly));
        failing.write("#!/bin/sh\necho cannot reach the terminal >&2\nexit 4\n");
        failing.close();
        QVERIFY(failing.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        run = runProgram({QStringLiteral("--toggle")}, gnome());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("ended with status 4. Its last line: cannot reach the terminal"),
                 run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        // init() does not clear the folders, and the diagnosis below expects 10-record alone on
        // the dark side.
        QFile::remove(failing.fileName());

        const Run diagnosis = runProgram({QStringLiteral("--diagnose")}, gnome());
        const QString text = QString::fromUtf8(diagnosis.out);
        QVERIFY2(text.contains(QStringLiteral("Hooks\n  on going dark: 10-record (in %1)")
                                   .arg(HookFolder::path(true))),
                 qPrintable(text));
    }

    // Handed to the running instance, the switch's hooks run there, not in the command line.
    void toggleHandedToTheInstanceRunsItsHooksThere() {
        UserDefaults::resetStandard();
        // Stored before the instance starts, so that no first-run alert waits there for an answer.
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
        QProcessEnvironment environment = gnome();
        PrivateSessionBus bus(environment);
        QVERIFY(!bus.address().isEmpty());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromUtf8(bus.address()));
        QDBusConnection connection = QDBusConnection::connectToBus(
            QString::fromUtf8(bus.address()), QStringLiteral("hookswitch-test"));
        QVERIFY(connection.isConnected());

        // Declared after the bus, so it is destroyed first, even when a failed check returns
        // early.
        QProcess instance;
        instance.setProcessEnvironment(environment);
        instance.setProcessChannelMode(QProcess::ForwardedChannels);
        instance.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {});
        QVERIFY(instance.waitForStarted());
        const QString service = InstanceForwarding::serviceName(Bundle::main().bundleIdentifier());
        // A started process may not be on the bus yet, and a toggle sent too soon would find no
        // instance to take it.
        QTRY_VERIFY_WITH_TIMEOUT(connection.interface()->isServiceRegistered(service), 20000);

        QStringList expected;
        for (int i = 0; i < 2; ++i) {
            const bool dark = !isDark();
            QCOMPARE(runProgram({QStringLiteral("--toggle")}, environment).exitCode, 0);
            expected << record(dark, instance.processId());
            // Polled, since the command line may exit before the instance's hook has written its
            // line.
            QTRY_COMPARE(ran(), expected);
        }

        instance.terminate();
        QVERIFY(instance.waitForFinished(20000));
        QCOMPARE(instance.exitCode(), 0);
    }
};

LUMENSWAP_TEST_MAIN(TestHookSwitch)
#include "tst_hookswitch.moc"
