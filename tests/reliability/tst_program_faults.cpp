#include <QCoreApplication>
#include <QtTest>

#include <QProcess>

#include "BuildSettings.h"
#include "ReliabilitySupport.h"
#include "platform/plist/PropertyList.h"
#include "platform/instance/SingleInstance.h"
#include "support/TestEnvironment.h"

#include <csignal>

#include <sys/stat.h>

// The real program started on hostile stored state and broken sessions: it either runs
// (holds the single-instance claim, says on stderr what it could not use, ends on SIGTERM)
// or refuses with one clear line and status 1. It never hangs, never exits silently.
class TestProgramFaults : public QObject {
    Q_OBJECT

    const QString m_id = QString::fromLatin1(BuildSettings::bundleIdentifier);
    bool m_isolated = false;
    QTemporaryDir m_work{QDir::homePath() + QStringLiteral("/faults-XXXXXX")};
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_saved;

    static QString program() { return qEnvironmentVariable("LUMENSWAP_PROGRAM"); }
    QString settingsPath() const {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/lumenswap/") + m_id +
               QStringLiteral(".plist");
    }
    void setForCase(const char* name, const std::optional<QByteArray>& value) {
        m_saved.append({QByteArray(name), qEnvironmentVariableIsSet(name)
                                              ? std::optional<QByteArray>(qgetenv(name))
                                              : std::nullopt});
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    static qint64 residentKiB(qint64 pid) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly)) {
            return -1;
        }
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
            }
        }
        return -1;
    }
    static void writeFile(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QFileInfo(program()).isExecutable());
        // Without a network of its own, a program that falls back to the abstract socket
        // could meet another test's program on this machine: those rows need root.
        m_isolated = Reliability::isolateFromMachine();
    }
    void cleanup() {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            it->second ? qputenv(it->first.constData(), *it->second)
                       : qunsetenv(it->first.constData());
        }
        m_saved.clear();
        QDir(QFileInfo(settingsPath()).absolutePath()).removeRecursively();
        const QString lock = qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + m_id + ".lock";
        QFileInfo(lock).isDir() ? void(QDir().rmdir(lock)) : void(QFile::remove(lock));
    }

    void startsOrRefusesClearly_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");  // -1: runs
        QTest::addColumn<QString>("told");
        QTest::newRow("settings file is a link to /dev/zero")
            << "settings link to /dev/zero" << -1 << "is a symbolic link";
        QTest::newRow("settings file is a FIFO") << "settings FIFO" << -1 << "is a FIFO";
        QTest::newRow("a folder in place of the settings file")
            << "settings folder" << -1 << "is a folder";
        QTest::newRow("damaged settings file") << "settings damaged" << -1 << "was kept as";
        QTest::newRow("empty lock file") << "lock empty" << -1 << "";
        QTest::newRow("garbage lock file") << "lock garbage" << -1 << "";
        QTest::newRow("lock path is a folder") << "lock folder" << -1 << "abstract socket";
        QTest::newRow("runtime folder full") << "runtime full" << -1 << "No space left";
        QTest::newRow("relative XDG_CONFIG_HOME") << "relative config" << -1 << "relative path";
        QTest::newRow("HOME unset") << "no home" << 1 << "HOME is not set";
        QTest::newRow("no display")
            << "no display" << 1 << "lumenswap: no display: start it from a desktop session\n";
    }
    void startsOrRefusesClearly() {
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(QString, told);
        const QString path = settingsPath();
        const QByteArray settings = QFile::encodeName(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString lock = qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + m_id + ".lock";
        QString workingFolder = m_work.path();
        const QByteArray damaged = "<?xml version=\"1.0\"?><plist><dict><key>a";

        if (fault == QLatin1String("settings link to /dev/zero")) {
            QVERIFY(::symlink("/dev/zero", settings.constData()) == 0);
        } else if (fault == QLatin1String("settings FIFO")) {
            QVERIFY(::mkfifo(settings.constData(), 0600) == 0);
        } else if (fault == QLatin1String("settings folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (fault == QLatin1String("settings damaged")) {
            writeFile(path, damaged);
        } else if (fault == QLatin1String("lock empty")) {
            writeFile(lock, {});
        } else if (fault == QLatin1String("lock garbage")) {
            writeFile(lock, QByteArray("\x01\x02 not a pid\n", 13));
        } else if (fault == QLatin1String("lock folder") ||
                   fault == QLatin1String("runtime full")) {
            if (!m_isolated) {
                QSKIP("the abstract socket's rows need a network of their own (root)");
            }
            if (fault == QLatin1String("lock folder")) {
                QVERIFY(QDir().mkdir(lock));
            } else {
                const QString runtime = m_work.filePath(QStringLiteral("full-runtime"));
                QVERIFY(QDir().mkpath(runtime));
                // No room for even one more file.
                QVERIFY(Reliability::mountSmallDisk(runtime, "size=4k,nr_inodes=1,mode=0700"));
                setForCase("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
            }
        } else if (fault == QLatin1String("relative config")) {
            // A damaged file at each place: only the one under HOME is the program's.
            writeFile(path, damaged);
            workingFolder = m_work.filePath(QStringLiteral("cwd"));
            writeFile(workingFolder + QStringLiteral("/rel/lumenswap/") + m_id + ".plist", damaged);
            setForCase("XDG_CONFIG_HOME", "rel");
        } else if (fault == QLatin1String("no home")) {
            setForCase("HOME", std::nullopt);
        } else if (fault == QLatin1String("no display")) {
            setForCase("QT_QPA_PLATFORM", std::nullopt);
            setForCase("DISPLAY", std::nullopt);
            setForCase("WAYLAND_DISPLAY", std::nullopt);
        }

        QProcess process;
        process.setWorkingDirectory(workingFolder);
        process.start(program(), {});
        QVERIFY(process.waitForStarted());
        if (status >= 0) {
            QVERIFY(process.waitForFinished(20000));
            QCOMPARE(process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(process.exitCode(), status);
            const QString error = QString::fromLocal8Bit(process.readAllStandardError());
            QVERIFY2(error.contains(told), qPrintable(error));
            QCOMPARE(error.count(u'\n'), 1);
            qInfo("%s: exit %d, \"%s\"", qPrintable(fault), status, qPrintable(error.trimmed()));
            return;
        }
        // Up once it holds the claim (it then waits on its first-run alert).
        QTRY_COMPARE_WITH_TIMEOUT(SingleInstance::holderPid(m_id), process.processId(), 20000);
        const qint64 rss = residentKiB(process.processId());
        QProcess second;
        second.start(program(), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(process.state(), QProcess::Running);

        QElapsedTimer ending;
        ending.start();
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(error.contains(told), qPrintable(error));
        qInfo(
            "%s: runs (%lld KiB resident), a second launch exits 0, SIGTERM ends it in %lld ms; "
            "said: \"%s\"",
            qPrintable(fault), rss, ending.elapsed(), qPrintable(error.trimmed()));

        if (fault.startsWith(QLatin1String("settings")) &&
            fault != QLatin1String("settings damaged")) {
            // What stood in the settings file's place is still there.
            struct stat info {};
            QCOMPARE(::lstat(settings.constData(), &info), 0);
        }
        if (fault == QLatin1String("relative config")) {
            QVERIFY(error.contains(path));
            QFile untouched(workingFolder + QStringLiteral("/rel/lumenswap/") + m_id + ".plist");
            QVERIFY(untouched.open(QIODevice::ReadOnly));
            QCOMPARE(untouched.readAll(), damaged);
        }
        if (fault == QLatin1String("runtime full")) {
            ::umount2(QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).constData(),
                      MNT_DETACH);
        }
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestProgramFaults)
#include "tst_program_faults.moc"
