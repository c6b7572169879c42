#include <QCoreApplication>
#include <QtTest>

#include "platform/instance/SingleInstance.h"
#include "support/TestEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

using Judge = SingleInstance::Judge;
Q_DECLARE_METATYPE(Judge)

// The single-instance claim under lock faults: whatever the runtime folder holds, an
// instance either starts and holds the claim or is told another one runs, never neither.
class TestSingleInstance : public QObject {
    Q_OBJECT

    QString m_id;
    int m_case = 0;
    QByteArray m_runtime;

    QString lockPath() const { return QString::fromLocal8Bit(m_runtime) + u'/' + m_id + ".lock"; }
    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private Q_SLOTS:
    void init() {
        // Abstract socket names are shared by the whole machine: one of our own per case.
        m_id = QStringLiteral("test.singleinstance.%1.%2").arg(::getpid()).arg(++m_case);
        m_runtime = qgetenv("XDG_RUNTIME_DIR");
    }
    void cleanup() {
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        ::chmod(m_runtime.constData(), 0700);
    }

    void claimUnderLockFaults_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Judge>("judge");
        QTest::newRow("no lock file") << "none" << Judge::LockFile;
        QTest::newRow("empty lock file") << "empty" << Judge::LockFile;
        QTest::newRow("garbage lock file") << "garbage" << Judge::LockFile;
        QTest::newRow("pid of a process that ended") << "dead pid" << Judge::LockFile;
        QTest::newRow("lock path is a folder") << "folder" << Judge::AbstractSocket;
        QTest::newRow("lock path is a link") << "link" << Judge::AbstractSocket;
        QTest::newRow("lock path is a FIFO") << "fifo" << Judge::AbstractSocket;
        QTest::newRow("runtime folder unset") << "unset" << Judge::AbstractSocket;
        QTest::newRow("runtime folder relative") << "relative" << Judge::AbstractSocket;
        QTest::newRow("runtime folder open to others") << "open" << Judge::AbstractSocket;
        QTest::newRow("runtime folder missing") << "missing" << Judge::AbstractSocket;
    }
    void claimUnderLockFaults() {
        QFETCH(QString, fault);
        QFETCH(Judge, judge);
        const QString path = lockPath();
        const QByteArray native = QFile::encodeName(path);
        if (fault == QLatin1String("empty")) {
            writeFile(path, {});
        } else if (fault == QLatin1String("garbage")) {
            writeFile(path, QByteArray("\xff\x00garbage\n-12\n", 14));
        } else if (fault == QLatin1String("dead pid")) {
            writeFile(path, "999999999\nlumenswap\nhost\n");
        } else if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (fault == QLatin1String("link")) {
            QVERIFY(QFile::link(QDir::homePath() + QStringLiteral("/elsewhere"), path));
        } else if (fault == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else if (fault == QLatin1String("unset")) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (fault == QLatin1String("relative")) {
            qputenv("XDG_RUNTIME_DIR", "runtime");
        } else if (fault == QLatin1String("open")) {
            QVERIFY(::chmod(m_runtime.constData(), 0755) == 0);
        } else if (fault == QLatin1String("missing")) {
            qputenv("XDG_RUNTIME_DIR", m_runtime + "/absent");
        }

        std::unique_ptr<SingleInstance> first = SingleInstance::acquire(m_id);
        QVERIFY(first);
        QCOMPARE(first->judge(), judge);
        QVERIFY(SingleInstance::isRunning(m_id));
        QCOMPARE(SingleInstance::holderPid(m_id), qint64(::getpid()));
        // Asking never takes the claim, and a second claim is refused.
        QVERIFY(SingleInstance::isRunning(m_id));
        QVERIFY(!SingleInstance::acquire(m_id));
        first.reset();
        QVERIFY(!SingleInstance::isRunning(m_id));
        QCOMPARE(SingleInstance::holderPid(m_id), qint64(0));
        // The lock file stays for the next instance; the faults stay as they were.
        if (judge == Judge::LockFile) {
            QVERIFY(QFileInfo(path).isFile());
            QVERIFY(SingleInstance::acquire(m_id));
        }
        if (fault == QLatin1String("folder")) {
            QVERIFY(QFileInfo(path).isDir());
            QDir().rmdir(path);
        } else {
            QFile::remove(path);
        }
    }

    void removedLockIsTakenAgain() {
        std::unique_ptr<SingleInstance> instance = SingleInstance::acquire(m_id);
        QVERIFY(instance);
        QSignalSpy lost(instance.get(), &SingleInstance::lost);
        QVERIFY(QFile::remove(lockPath()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockPath()), 5000);
        QCOMPARE(SingleInstance::holderPid(m_id), qint64(::getpid()));
        QVERIFY(!SingleInstance::acquire(m_id));
        QCOMPARE(lost.count(), 0);
        QCOMPARE(instance->judge(), Judge::LockFile);
    }

    void anInstanceThatLostItsLockEndsAndLeavesTheNewOne() {
        std::unique_ptr<SingleInstance> first = SingleInstance::acquire(m_id);
        QVERIFY(first);
        QSignalSpy lost(first.get(), &SingleInstance::lost);
        // The file goes and another instance starts before the first notices.
        QVERIFY(QFile::remove(lockPath()));
        std::unique_ptr<SingleInstance> second = SingleInstance::acquire(m_id);
        QVERIFY(second);
        QVERIFY(lost.wait(5000));
        // The first one leaving takes nothing from the second.
        first.reset();
        QVERIFY(QFileInfo::exists(lockPath()));
        QVERIFY(SingleInstance::isRunning(m_id));
        QVERIFY(!SingleInstance::acquire(m_id));
    }

    void runtimeFolderRemovedUnderAnInstance() {
        const QByteArray folder = m_runtime + "/gone" + QByteArray::number(m_case);
        QVERIFY(QDir().mkpath(QString::fromLocal8Bit(folder)));
        QVERIFY(::chmod(folder.constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", folder);
        std::unique_ptr<SingleInstance> instance = SingleInstance::acquire(m_id);
        QVERIFY(instance);
        QVERIFY(QDir(QString::fromLocal8Bit(folder)).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(instance->judge(), Judge::AbstractSocket, 5000);
        QVERIFY(SingleInstance::isRunning(m_id));
        QVERIFY(!SingleInstance::acquire(m_id));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
