/*
 * Puts a small tmpfs over the config folder, fills it up and checks what failed writes of the
 * settings and of the login entry leave on disk, in the menu and among the notices. Each test
 * alternates between a full disk and one with room, so that a refused write is followed by one
 * that succeeds. The mount needs root and a namespace of its own; without them the whole class is
 * skipped. Notices are collected through a presenter that is installed before each test and
 * removed after it.
 */
#include <QApplication>
#include <QtTest>

#include "ReliabilitySupport.h"
#include "app/AppTestSupport.h"
#include "platform/core/Notices.h"
#include "platform/core/SafeFile.h"
#include "support/TestEnvironment.h"

#include <cerrno>
#include <cstring>

// A full disk under the settings and the login entry (a small tmpfs as the config folder):
// a write that does not fit changes nothing on disk, leaves nothing beside it, is told to
// the user once, and the menu never shows a state the disk does not hold.
class TestFullDisk : public QObject {
    Q_OBJECT

    QString m_config;
    // Filled by the presenter from init(), in the order the notices are told.
    QList<Notices::Notice> m_notices;

    QString fillerPath() const { return m_config + QStringLiteral("/filler"); }
    // Fills the disk to the last byte.
    void fillDisk() {
        QFile filler(fillerPath());
        QVERIFY(filler.open(QIODevice::Append));
        const QByteArray block(4096, 'f');
        // QFile buffers what it is given, so write() alone can succeed on a full disk; flush() is
        // what brings the refusal to light.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // The sizes go 1024, 512, 256 and so on down to 1, each repeated until it is refused;
        // halving 1 gives 0, which ends the loop.
        for (qint64 size = 1024; size > 0; size /= 2) {
            while (filler.write(block.left(size)) == size && filler.flush()) {
            }
        }
    }
    // Fails when there is no filler, so each call needs a fillDisk() before it.
    void freeDisk() { QVERIFY(QFile::remove(fillerPath())); }
    int temporariesBeside(const QString& path) const {
        int count = 0;
        for (const QString& name : QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files)) {
            count += SafeFile::isTemporaryName(name, QFileInfo(path).fileName()) ? 1 : 0;
        }
        return count;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!Reliability::isolateFromMachine()) {
            QSKIP("mounting a small disk needs root");
        }
        // Set only once the isolation has worked, so that an empty value tells cleanupTestCase()
        // there is nothing to unmount.
        m_config = qEnvironmentVariable("XDG_CONFIG_HOME");
        // At this size, 64 blocks of 4096 bytes are enough to use up the space.
        QVERIFY(Reliability::mountSmallDisk(m_config, "size=256k,mode=0700"));
    }
    void cleanupTestCase() {
        // MNT_DETACH takes the mount out of the tree even while a file on it is still open.
        if (!m_config.isEmpty()) {
            ::umount2(QFile::encodeName(m_config).constData(), MNT_DETACH);
        }
    }
    void init() {
        m_notices.clear();
        Notices::reset();
        Notices::setTestPresenter(
            [this](const Notices::Notice& notice) { m_notices.append(notice); });
    }
    void cleanup() {
        Notices::setTestPresenter({});
        // The result is ignored: a test that ran to its end has already removed the filler, while
        // one that stopped early would otherwise hand a full disk to the next.
        QFile::remove(fillerPath());
    }

    void settingsOnAFullDisk() {
        UserDefaults::resetStandard();
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setObject(QStringLiteral("value"), QStringLiteral("kept"));
        const QString path = defaults.filePath();
        const QByteArray before = fileContent(path);
        QVERIFY(!before.isEmpty());

        fillDisk();
        defaults.setObject(QString(8192, u'x'), QStringLiteral("big"));
        // Together with the big value and the synchronize() below, this gives several occasions to
        // fail, yet a single notice is expected for all of them.
        defaults.setBool(true, QStringLiteral("AlertSuppression"));
        QVERIFY(!defaults.synchronize());
        // Gathered before the first check, so the log line shows the complete outcome even when a
        // check then fails.
        const bool identical = fileContent(path) == before;
        const int temporaries = temporariesBeside(path);
        qInfo(
            "full disk, settings: every write refused; the old file (%lld bytes) %s; "
            "%d temporary files; told %lld time(s): %s",
            qlonglong(before.size()), identical ? "byte-identical" : "CHANGED", temporaries,
            qlonglong(m_notices.size()),
            m_notices.isEmpty() ? "" : qPrintable(m_notices.first().text));
        QVERIFY(identical);
        QCOMPARE(temporaries, 0);
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(m_notices.first().text.contains(path));
        QVERIFY(m_notices.first().text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))));
        // The run keeps the change, and writes it once there is room.
        QCOMPARE(defaults.boolForKey(QStringLiteral("AlertSuppression")), true);
        freeDisk();
        QVERIFY(defaults.synchronize());
        // Drops the shared object, so that the value is looked for in the file and not in what
        // this run remembers. The reference taken above is not used after this.
        UserDefaults::resetStandard();
        QCOMPARE(UserDefaults::standard().stringForKey(QStringLiteral("big")).size(), 8192);
    }

    void loginEntryOnAFullDisk() {
        Launch launch;
        QVERIFY(launch.loaded);
        launch.finishPastAlert();
        const QString entry = launch.loginEntry();
        QAction* enable = launch.enableLaunchAtLoginItem();

        // No entry yet: nothing is committed, nothing claims it is on.
        fillDisk();
        enable->trigger();
        const bool created = QFileInfo::exists(entry);
        // The marks name the enabling item first and the disabling one second: "off,on" means the
        // entry is off, "on,off" that it is on.
        const QString marksWhenNew = launch.launchAtLoginMarks();
        QCOMPARE(m_notices.size(), 1);
        // With room again, the next trigger can create the working entry that the second half
        // compares against.
        freeDisk();

        // A working entry written again on a full disk stays as it was, and so does the mark.
        enable->trigger();
        const QByteArray working = fileContent(entry);
        QVERIFY(!working.isEmpty());
        QCOMPARE(launch.launchAtLoginMarks(), QStringLiteral("on,off"));
        Notices::reset();
        fillDisk();
        // The item is already marked on; triggering it once more forces a rewrite of an existing
        // entry, which must fail without damaging it.
        enable->trigger();
        const bool identical = fileContent(entry) == working;
        const QString marksWhenExisting = launch.launchAtLoginMarks();
        const int temporaries = temporariesBeside(entry);

        qInfo(
            "full disk, login entry: new entry %s, marks %s; existing entry (%lld bytes) %s, "
            "marks %s; %d temporary files; told: %s",
            created ? "CREATED" : "not created", qPrintable(marksWhenNew),
            qlonglong(working.size()), identical ? "byte-identical" : "CHANGED",
            qPrintable(marksWhenExisting), temporaries,
            m_notices.isEmpty() ? "" : qPrintable(m_notices.last().text));
        QVERIFY(!created);
        QCOMPARE(marksWhenNew, QStringLiteral("off,on"));
        QVERIFY(identical);
        QCOMPARE(marksWhenExisting, QStringLiteral("on,off"));
        QCOMPARE(temporaries, 0);
        QVERIFY(m_notices.last().text.contains(entry));
        freeDisk();
        // Done after the disk has room again, so the test does not end with launch at login still
        // enabled.
        launch.delegate->disableLaunchAtLogin(nullptr);
    }
};

// The login test works on menu actions, so this program needs a main with a GUI application.
LUMENSWAP_TEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
