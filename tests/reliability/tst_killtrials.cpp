#include <QCoreApplication>
#include <QtTest>

#include "ReliabilitySupport.h"
#include "platform/plist/PropertyList.h"
#include "platform/core/SafeFile.h"
#include "platform/storage/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QRandomGenerator>

#include <csignal>
#include <random>

#include <sys/stat.h>

// SIGKILL at any moment of a settings write: the file is always the old one or the new
// one, whole, and what the killed write left is gone after the next start.
// LUMENSWAP_KILL_TRIALS sets the number of kills.
class TestKillTrials : public QObject {
    Q_OBJECT

    QString m_path;

    static QString writer() { return qEnvironmentVariable("LUMENSWAP_DEFAULTS_WRITER"); }

    int temporaries() const {
        int count = 0;
        const QStringList names = QDir(QFileInfo(m_path).absolutePath())
                                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            count += SafeFile::isTemporaryName(name, QFileInfo(m_path).fileName()) ? 1 : 0;
        }
        return count;
    }
    quint64 inode() const {
        struct stat info {};
        return ::stat(QFile::encodeName(m_path).constData(), &info) == 0 ? info.st_ino : 0;
    }
    // The counter the file holds, or -1 when it cannot be read as settings.
    qlonglong storedCounter() const {
        const SafeFile::ReadResult read = SafeFile::readRegularFile(m_path, 16 << 20);
        const QVariant root = read.ok() ? PropertyList::read(read.data) : QVariant();
        if (root.typeId() != QMetaType::QVariantMap) {
            return -1;
        }
        const QVariant state = root.toMap().value(QStringLiteral("state"));
        return state.toMap().value(QStringLiteral("counter"), -1).toLongLong();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QFileInfo(writer()).isExecutable(), qPrintable(writer()));
        m_path = QDir::homePath() + QStringLiteral("/.config/lumenswap/kill.plist");
    }

    void killsDuringWrites() {
        const int trials = Reliability::trialCount("LUMENSWAP_KILL_TRIALS", 200);
        const quint32 seed = QRandomGenerator::global()->generate();
        std::mt19937 random(seed);
        // Where the kill lands: after a completed write, while the new copy is being written,
        // and just after it replaced the old file (before the folder is synced).
        enum Moment { AfterWrite, DuringWrite, AfterRename, Moments };
        const char* names[Moments] = {"after a write", "during a write", "just after the rename"};
        int kills[Moments] = {};
        int leftAtKill = 0;
        int unreadable = 0;
        int neitherOldNorNew = 0;
        int leftoversAfterStart = 0;

        for (int trial = 0; trial < trials; ++trial) {
            const Moment moment = Moment(trial % Moments);
            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(writer(), {m_path, QString::number(random())});
            QVERIFY(process.waitForStarted());
            qlonglong last = 0;
            const auto readLines = [&] {
                while (process.canReadLine()) {
                    last = process.readLine().trimmed().toLongLong();
                }
            };
            // At least one write of this run is on disk before the kill.
            const qlonglong writes = 1 + qlonglong(random() % 3);
            while (last < writes) {
                QVERIFY2(process.waitForReadyRead(20000), "the writer stopped writing");
                readLines();
            }
            const quint64 before = inode();
            QDeadlineTimer deadline(20000);
            if (moment == DuringWrite) {
                while (temporaries() == 0 && !deadline.hasExpired()) {
                }
            } else if (moment == AfterRename) {
                while (inode() == before && !deadline.hasExpired()) {
                }
            }
            QVERIFY(!deadline.hasExpired());
            ::kill(pid_t(process.processId()), SIGKILL);
            QVERIFY(process.waitForFinished(20000));
            QCOMPARE(process.exitStatus(), QProcess::CrashExit);
            readLines();
            ++kills[moment];
            leftAtKill += temporaries() > 0 ? 1 : 0;

            const qlonglong stored = storedCounter();
            unreadable += stored < 0 ? 1 : 0;
            neitherOldNorNew += stored >= 0 && stored != last && stored != last + 1 ? 1 : 0;
            // The next start.
            UserDefaults next(m_path);
            leftoversAfterStart += temporaries() > 0 ? 1 : 0;
        }

        qInfo("kill trials: %d SIGKILLs during settings writes (seed %u): %d %s, %d %s, %d %s",
              trials, seed, kills[AfterWrite], names[AfterWrite], kills[DuringWrite],
              names[DuringWrite], kills[AfterRename], names[AfterRename]);
        qInfo(
            "kill trials: %d left a temporary file at the kill; after the next start %d "
            "leftovers; %d unreadable files; %d files neither the old nor the new",
            leftAtKill, leftoversAfterStart, unreadable, neitherOldNorNew);
        QCOMPARE(unreadable, 0);
        QCOMPARE(neitherOldNorNew, 0);
        QCOMPARE(leftoversAfterStart, 0);
        // The trials did reach into writes.
        QVERIFY(leftAtKill > 0);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestKillTrials)
#include "tst_killtrials.moc"
