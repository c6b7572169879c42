/*
 * Runs real shell scripts as hooks and checks what the folder listing, a single run and the queue
 * make of them. Before each test init() empties HOME, creates the dark and light folders anew and
 * collects notices in m_told. A test then writes its scripts, starts them through
 * SwitchHooks::run() or a HookQueue, and compares the report, the files the scripts left in HOME
 * and the notices. Permissions matter throughout, so files and folders get their exact mode from
 * the helpers.
 */
#include <QCoreApplication>
#include <QtTest>

#include <QDir>
#include <QFile>

#include "hooks/HookFolder.h"
#include "hooks/HookProcess.h"
#include "hooks/SwitchHooks.h"
#include "platform/core/Notices.h"
#include "support/TestEnvironment.h"

#include <memory>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The mode is set with chmod after writing because the umask would otherwise strip bits, such as
// group write, that the tests depend on.
void writeFile(const QString& path, const QByteArray& content, mode_t mode) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(content);
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Succeeds on a folder that already exists and then just sets its mode. Parents created on the way
// keep the mode the umask gave them, so a parent whose mode matters needs its own call.
void makeFolder(const QString& path, mode_t mode = 0700) {
    QVERIFY(QDir().mkpath(path));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QByteArray script(const QByteArray& body) {
    return "#!/bin/sh\n" + body + "\n";
}

// Reads the state letter from Linux's /proc and counts a zombie as gone.
bool processGone(pid_t pid) {
    // Reparented and reaped by init, or a zombie nobody reaps yet: either way not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray line = stat.readAll();
    // The process name stands in parentheses and may itself contain spaces or a closing one, so
    // the search runs from the end. In "12 (sleep) Z 1" the letter is two places after the last
    // parenthesis.
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// Gives 0 while the file is missing or still empty, which happens between the shell creating it
// and echo filling it. Callers can therefore poll for a value above 0.
pid_t readPid(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
}

}  // namespace

// The hooks folder and the hooks run from it, as real processes in a temporary HOME.
class TestHooks : public QObject {
    Q_OBJECT

    QString m_dark;
    QString m_light;
    // Notices in the order they were presented during the current test, collected by the presenter
    // that init() installs.
    QList<Notices::Notice> m_told;

private Q_SLOTS:
    void init() {
        // Deletes the whole home folder, so HOME must already point to the temporary one when a
        // test starts.
        QDir(QDir::homePath()).removeRecursively();
        makeFolder(QDir::homePath());
        makeFolder(HookFolder::path(true));
        makeFolder(HookFolder::path(false));
        // The folder above both hook folders. mkpath made it with umask permissions, and a folder
        // above that others can write to would make the listing refuse, so it is set to 0700 here.
        makeFolder(QFileInfo(HookFolder::path(true)).path());
        m_dark = HookFolder::path(true);
        m_light = HookFolder::path(false);
        // Several tests expect exactly one notice from repeated runs, so what earlier tests have
        // told must be forgotten first.
        Notices::reset();
        m_told.clear();
        Notices::setTestPresenter([this](const Notices::Notice& notice) { m_told << notice; });
    }
    // The presenter captures this object, so it is taken out after each test.
    void cleanup() { Notices::setTestPresenter({}); }

    void folderIsUnderDataHome() {
        QCOMPARE(m_dark, qEnvironmentVariable("XDG_DATA_HOME") + "/lumenswap/dark.d");
        QCOMPARE(m_light, qEnvironmentVariable("XDG_DATA_HOME") + "/lumenswap/light.d");
    }

    // Each entry of the folder, as the listing judges it; the rows come back in name order.
    void listingJudgesEachEntry() {
        const QString elsewhere = QDir::homePath() + "/elsewhere";
        const QString shared = QDir::homePath() + "/shared";
        makeFolder(elsewhere);
        makeFolder(shared, 0777);
        writeFile(elsewhere + "/target", script("true"), 0755);
        writeFile(shared + "/target", script("true"), 0755);
        struct Entry {
            const char* name;
            QString refusal;  // a part of it; empty: runs
            bool unsafe;
        };
        // The rows must stand in the order the listing returns, since they are compared by index.
        // That order goes by character and not by number: "10-" comes before "2-", and capitals
        // come before lower case. The flag marks entries others could tamper with, while a
        // dangling link or a missing execute bit is refused without it.
        const std::vector<Entry> entries = {
            {"10-writable-by-group", "is writable by others (mode 0775)", true},
            {"11-writable-by-others", "is writable by others (mode 0757)", true},
            {"2-runs", "", false},
            {"3-link-to-own-file", "", false},
            {"4-link-into-shared-folder", "is a link into " + shared, true},
            {"5-dangling-link", "is a link to nothing", false},
            {"6-not-executable", "is not executable", false},
            {"7-folder", "is a folder", false},
            {"8-fifo", "is not a regular file", false},
            {"B-capital-before-lower-case", "", false},
            {"a-last", "", false},
        };
        writeFile(m_dark + "/10-writable-by-group", script("true"), 0775);
        writeFile(m_dark + "/11-writable-by-others", script("true"), 0757);
        writeFile(m_dark + "/2-runs", script("true"), 0700);
        QVERIFY(QFile::link(elsewhere + "/target", m_dark + "/3-link-to-own-file"));
        // The target itself has mode 0755 and would pass. It is the 0777 folder around it that
        // gets the link refused, because others could replace the file there.
        QVERIFY(QFile::link(shared + "/target", m_dark + "/4-link-into-shared-folder"));
        QVERIFY(QFile::link(elsewhere + "/none", m_dark + "/5-dangling-link"));
        writeFile(m_dark + "/6-not-executable", script("true"), 0644);
        // Has its execute bit set, so a look at the mode alone would let it through.
        makeFolder(m_dark + "/7-folder");
        // Lacks the execute bit too, but the expected refusal names the kind of file, so the kind
        // has to be judged before the mode.
        QCOMPARE(::mkfifo(QFile::encodeName(m_dark + "/8-fifo").constData(), 0600), 0);
        writeFile(m_dark + "/B-capital-before-lower-case", script("true"), 0755);
        writeFile(m_dark + "/a-last", script("true"), 0755);
        // Hidden files and backups are not hooks at all.
        writeFile(m_dark + "/.hidden", script("true"), 0755);
        writeFile(m_dark + "/a-last~", script("true"), 0755);

        const HookFolder::Listing listing = HookFolder::list(true);
        QVERIFY(listing.exists);
        QCOMPARE(listing.refusal, QString());
        // The folder holds thirteen entries and the table eleven, so this also proves that the
        // hidden file and the backup were left out.
        QCOMPARE(listing.hooks.size(), entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const HookFolder::Hook& hook = listing.hooks[i];
            const Entry& entry = entries[i];
            QCOMPARE(hook.name, QString::fromLatin1(entry.name));
            QCOMPARE(hook.path, m_dark + u'/' + hook.name);
            // An empty expectation is tested separately, because every string contains the empty
            // string and an unexpected refusal would slip through.
            QVERIFY2(entry.refusal.isEmpty() ? hook.refusal.isEmpty()
                                             : hook.refusal.contains(entry.refusal),
                     qPrintable(hook.name + ": " + hook.refusal));
            QCOMPARE(hook.unsafe, entry.unsafe);
            QCOMPARE(hook.program.isEmpty(), !entry.refusal.isEmpty());
        }
        // A link is started through the file it leads to, which is what was checked.
        QCOMPARE(listing.hooks[3].program, elsewhere + "/target");
        QCOMPARE(listing.hooks[2].program, listing.hooks[2].path);
    }

    // Whoever can change the folder, or the one above it, could put anything in it.
    void folderThatOthersCanChangeRunsNothing_data() {
        // Either "link" or a folder name and an octal mode, which the test splits at the space.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("folder writable by others") << "dark.d 0777"
                                                   << "is writable by others";
        QTest::newRow("folder writable by group") << "dark.d 0770"
                                                  << "is writable by others";
        QTest::newRow("folder above writable by others")
            << "lumenswap 0757"
            << "is in a folder that is writable by others";
        QTest::newRow("folder is a link") << "link"
                                          << "is not a folder (a link is not followed)";
    }
    void folderThatOthersCanChangeRunsNothing() {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        const QString marker = QDir::homePath() + "/ran";
        if (change == QLatin1String("link")) {
            // The real folder and its hook are both acceptable, so the link is the sole reason for
            // the refusal.
            const QString real = QDir::homePath() + "/real.d";
            makeFolder(real);
            writeFile(real + "/hook", script("touch \"$HOME/ran\""), 0755);
            QVERIFY(QDir(m_dark).removeRecursively());
            QVERIFY(QFile::link(real, m_dark));
        } else {
            writeFile(m_dark + "/hook", script("touch \"$HOME/ran\""), 0755);
            const QStringList parts = change.split(u' ');
            // Anything but "dark.d" means the folder above it.
            const QString folder =
                parts[0] == QLatin1String("dark.d") ? m_dark : QFileInfo(m_dark).path();
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), parts[1].toUInt(nullptr, 8)),
                     0);
        }
        // Both runs must be refused, but the single notice checked below shows that the second one
        // stays quiet.
        for (int run = 0; run < 2; ++run) {
            const SwitchHooks::Report report = SwitchHooks::run(true);
            QVERIFY2(report.listing.refusal.contains(refusal), qPrintable(report.listing.refusal));
            QVERIFY(report.ran.empty());
        }
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told[0].text.contains(m_dark) && m_told[0].text.contains(refusal),
                 qPrintable(m_told[0].text));
        QVERIFY(SwitchHooks::describe().join(u'\n').contains(refusal));
    }

    void noFolderIsNoHooks() {
        QVERIFY(QDir(m_light).removeRecursively());
        const HookFolder::Listing listing = HookFolder::list(false);
        // A missing folder is the normal case of having no hooks: it is told apart by this flag,
        // with no refusal and no notice.
        QVERIFY(!listing.exists);
        QCOMPARE(listing.refusal, QString());
        QVERIFY(SwitchHooks::run(false).ran.empty());
        QVERIFY(m_told.isEmpty());
        QVERIFY(SwitchHooks::describe().contains(
            QStringLiteral("on going light: none (%1 does not exist)").arg(m_light)));
    }

    // What a hook is started with: only its path, the side in the environment, nothing to
    // read, a group of its own, HOME as its folder.
    void hookIsStartedAsDocumented() {
        const QString out = QDir::homePath() + "/seen";
        // The braces send everything but the final "done" to a file, so the captured output stays
        // separate. cat returns at once only if standard input is at its end, and field 5 of the
        // stat line is the process group, printed next to the shell's own pid for comparison.
        writeFile(m_light + "/hook",
                  script("{ echo \"$#|$0|$LUMENSWAP_APPEARANCE\"\n"
                         "  cat; echo \"stdin-ended\"\n"
                         "  cut -d' ' -f5 /proc/$$/stat; echo $$\n"
                         "  pwd; } > \"$HOME/seen\"\n"
                         "echo done"),
                  0700);
        // Moves the test itself out of HOME, so the folder the hook reports cannot have been
        // inherited by chance.
        QDir::setCurrent(QStringLiteral("/"));
        const SwitchHooks::Report report = SwitchHooks::run(false);
        QCOMPARE(report.ran.size(), size_t(1));
        QVERIFY(report.ran[0].result.ok());
        QCOMPARE(report.ran[0].result.output, QByteArray("done\n"));
        QFile seen(out);
        QVERIFY(seen.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = seen.readAll().split('\n');
        QCOMPARE(lines.value(0), QFile::encodeName("0|" + m_light + "/hook|light"));
        QCOMPARE(lines.value(1), QByteArray("stdin-ended"));
        QCOMPARE(lines.value(2), lines.value(3));  // its group is its own
        QVERIFY(lines.value(2).toInt() != ::getpgrp());
        QCOMPARE(lines.value(4), QFile::encodeName(QDir::homePath()));
        QVERIFY(m_told.isEmpty());
    }

    // Hooks run one after another in name order, each whatever the one before it did.
    void hooksRunInNameOrderWhateverTheOthersDo() {
        writeFile(m_dark + "/20-second", script("echo 20 >> \"$HOME/order\""), 0755);
        writeFile(m_dark + "/10-first", script("echo 10 >> \"$HOME/order\"; exit 1"), 0755);
        // Written without script() and so without an interpreter line. The system cannot execute
        // such a file, and "30" missing from the order file shows that no shell is tried in its
        // place.
        writeFile(m_dark + "/30-no-interpreter", "echo 30 >> \"$HOME/order\"\n", 0755);
        writeFile(m_dark + "/40-third", script("echo 40 >> \"$HOME/order\""), 0755);
        const SwitchHooks::Report report = SwitchHooks::run(true);
        // The hook that could not be started is counted too, with NotStarted as its ending.
        QCOMPARE(report.ran.size(), size_t(4));
        QFile order(QDir::homePath() + "/order");
        QVERIFY(order.open(QIODevice::ReadOnly));
        QCOMPARE(order.readAll(), QByteArray("10\n20\n40\n"));
        QCOMPARE(report.ran[2].result.ending, HookProcess::Result::NotStarted);
        QCOMPARE(m_told.size(), 2);
        QVERIFY2(m_told[0].text.contains(m_dark + "/10-first") &&
                     m_told[0].text.contains(QLatin1String("status 1")),
                 qPrintable(m_told[0].text));
        QVERIFY2(m_told[1].text.contains(QLatin1String("could not be started")),
                 qPrintable(m_told[1].text));
    }

    // A hook that hangs is ended with its whole group once its bound has passed, also when it
    // does not end on SIGTERM, and is told once however often it hangs.
    void hangingHookIsEndedAndToldOnce_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("ends on SIGTERM")
            << QByteArray("sleep 1000 & echo $! > \"$HOME/child\"\necho waiting\nwait");
        // The shell ignores SIGTERM before it starts sleep, and ignored signals are inherited, so
        // neither process ends on it. Stopping them takes a signal that cannot be ignored.
        QTest::newRow("ignores SIGTERM") << QByteArray(
            "trap '' TERM\nsleep 1000 & echo $! > \"$HOME/child\"\necho waiting\n"
            "while :; do wait; done");
    }
    void hangingHookIsEndedAndToldOnce() {
        QFETCH(QByteArray, body);
        writeFile(m_dark + "/hang", script(body), 0755);
        for (int run = 0; run < 2; ++run) {
            const SwitchHooks::Report report = SwitchHooks::run(true, 300ms);
            QCOMPARE(report.ran.size(), size_t(1));
            const HookProcess::Result& result = report.ran[0].result;
            QCOMPARE(result.ending, HookProcess::Result::TimedOut);
            QCOMPARE(result.lastLine, QStringLiteral("waiting"));
            // This is the background sleep and not the hook's own shell. Ending the shell alone
            // would leave it running.
            const pid_t child = readPid(QDir::homePath() + "/child");
            QVERIFY(child > 0);
            // Polled because the sleep is not the test's own child, and its end may show a moment
            // after the run returns.
            QTRY_VERIFY(processGone(child));
        }
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told[0].text.contains(m_dark + "/hang") &&
                     m_told[0].text.contains(QLatin1String("within 0.3 seconds")) &&
                     m_told[0].text.endsWith(QLatin1String("Its last line: waiting")),
                 qPrintable(m_told[0].text));
    }

    // Megabytes of output: the first part is kept, the rest read and dropped, so the hook
    // runs to its end and its true last line is what is told.
    void floodOfOutputIsKeptToItsBound() {
        writeFile(m_dark + "/flood",
                  script("head -c 5000000 /dev/zero | tr '\\0' x\necho\necho the real error\n"
                         "exit 2"),
                  0755);
        const SwitchHooks::Report report = SwitchHooks::run(true);
        QCOMPARE(report.ran.size(), size_t(1));
        const HookProcess::Result& result = report.ran[0].result;
        QCOMPARE(result.ending, HookProcess::Result::Exited);
        QCOMPARE(result.exitStatus, 2);
        QCOMPARE(result.output.size(), HookProcess::kKeptOutput);
        // The kept part is all x and holds neither newline nor message, so the last line below
        // must have been followed separately from it.
        QCOMPARE(result.output, QByteArray(HookProcess::kKeptOutput, 'x'));
        // Counts the dropped bytes as well: 5000000 + 1 for the newline + 15 for the message line
        // = 5000016.
        QCOMPARE(result.outputBytes, qint64(5000000 + qstrlen("\nthe real error\n")));
        QCOMPARE(result.lastLine, QStringLiteral("the real error"));
        QCOMPARE(m_told.size(), 1);
        QVERIFY(m_told[0].text.endsWith(QLatin1String("Its last line: the real error")));
    }

    // A hook someone else could have changed is never run, and the user is told once.
    void hookWritableByOthersIsNotRunAndSaidSo() {
        writeFile(m_dark + "/10-theirs", script("touch \"$HOME/theirs-ran\""), 0757);
        writeFile(m_dark + "/20-mine", script("touch \"$HOME/mine-ran\""), 0755);
        for (int run = 0; run < 2; ++run) {
            const SwitchHooks::Report report = SwitchHooks::run(true);
            // A refused hook does not appear among those that ran, unlike one that was tried and
            // could not start.
            QCOMPARE(report.ran.size(), size_t(1));
            QCOMPARE(report.ran[0].hook.name, QStringLiteral("20-mine"));
        }
        QVERIFY(!QFile::exists(QDir::homePath() + "/theirs-ran"));
        QVERIFY(QFile::exists(QDir::homePath() + "/mine-ran"));
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told[0].text.contains(m_dark + "/10-theirs") &&
                     m_told[0].text.contains(QLatin1String("writable by others")),
                 qPrintable(m_told[0].text));
        const QString described = SwitchHooks::describe().join(u'\n');
        QVERIFY2(described.contains(QStringLiteral("on going dark: 20-mine (in %1)").arg(m_dark)) &&
                     described.contains(QStringLiteral("not run: %1/10-theirs is writable by "
                                                       "others (mode 0757)")
                                            .arg(m_dark)),
                 qPrintable(described));
    }

    // The queue runs switches' hooks off the caller's thread, one run at a time; of the
    // switches made while hooks run only the last counts; going away (the program quitting)
    // ends a hook still running instead of leaving it behind.
    void queueRunsTheNewestSideAndEndsARunningHookWhenItGoes() {
        // Writes its line and then waits for the "go" file, which keeps the first run busy for as
        // long as the test needs.
        writeFile(m_dark + "/hook",
                  script("echo dark >> \"$HOME/sides\"\n"
                         "while [ ! -e \"$HOME/go\" ]; do sleep 0.01; done"),
                  0755);
        writeFile(m_light + "/hook", script("echo light >> \"$HOME/sides\""), 0755);
        QFile sides(QDir::homePath() + "/sides");
        {
            HookQueue queue;
            queue.runAfterSwitch(true);
            // The first hook must be running before the next switches are queued, otherwise they
            // could replace it and "dark" would never be written.
            QTRY_VERIFY(sides.exists());
            queue.runAfterSwitch(false);
            queue.runAfterSwitch(true);
            // Light, dark and light arrive while the first hook waits. Only this last one is run,
            // so the file ends up with "dark" and a single "light".
            queue.runAfterSwitch(false);
            writeFile(QDir::homePath() + "/go", "", 0600);
            QVERIFY(queue.waitUntilIdle(10s));
        }
        QVERIFY(sides.open(QIODevice::ReadOnly));
        QCOMPARE(sides.readAll(), QByteArray("dark\nlight\n"));
        sides.close();

        // exec puts sleep in the shell's place under the same pid, so the recorded number is that
        // of the process that keeps running.
        writeFile(m_dark + "/hook", script("echo $$ > \"$HOME/pid\"\nexec sleep 1000"), 0755);
        // The bound is far longer than the test takes, so a timeout cannot be what ends the hook.
        auto queue = std::make_unique<HookQueue>(100s);
        queue->runAfterSwitch(true);
        QTRY_VERIFY(readPid(QDir::homePath() + "/pid") > 0);
        const pid_t hook = readPid(QDir::homePath() + "/pid");
        queue.reset();
        // Not polled: the queue's destructor has to have ended the hook by the time it returns.
        QVERIFY(processGone(hook));
        // A hook cut short by the queue going away is not reported to the user as a failure.
        QVERIFY(m_told.isEmpty());
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestHooks)
#include "tst_hooks.moc"
