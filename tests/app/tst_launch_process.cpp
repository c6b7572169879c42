#include <QCoreApplication>
#include <QtTest>

#include <QProcess>

#include "support/TestEnvironment.h"

#include <csignal>

// The real program: one instance per session, and a clean failure when its interface
// file is missing or broken.
class TestLaunchProcess : public QObject {
    Q_OBJECT

    static QString program() { return qEnvironmentVariable("LUMENSWAP_PROGRAM"); }

    static QString lockFile() {
        const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
        const QStringList locks = runtime.entryList({QStringLiteral("*.lock")}, QDir::Files);
        return locks.isEmpty() ? QString() : runtime.filePath(locks.first());
    }
    static qint64 lockHolder() {
        const QString path = lockFile();
        if (path.isEmpty()) {
            return 0;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return 0;
        }
        return file.readLine().trimmed().toLongLong();
    }

    void start(QProcess& process, const QString& path = program()) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(path, {});
        QVERIFY(process.waitForStarted());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(QFileInfo(program()).isExecutable()); }

    void oneInstancePerSession() {
        QProcess first;
        start(first);
        // Up once it holds the lock (it then waits on its first-run alert).
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(), first.processId(), 20000);

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // A holder that was killed does not keep the lock.
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(20000));
        QProcess third;
        start(third);
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(), third.processId(), 20000);

        // SIGTERM ends it the way Quit does, with status 0.
        third.terminate();
        QVERIFY(third.waitForFinished(20000));
        QCOMPARE(third.exitStatus(), QProcess::NormalExit);
        QCOMPARE(third.exitCode(), 0);
    }

    void brokenInterfaceFileFailsCleanly_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not XML") << QByteArray("<ui version=\"4.0\"><widget");
        QTest::newRow("unknown class") << QByteArray(
            "<ui version=\"4.0\"><widget class=\"QWidget\" name=\"w\">"
            "<property name=\"objects\" stdset=\"0\"><stringlist>"
            "<string>Nobody delegate</string></stringlist></property>"
            "</widget></ui>");
    }
    void brokenInterfaceFileFailsCleanly() {
        QFETCH(QByteArray, content);
        // A copy of the program beside a bundle of its own.
        QTemporaryDir tree;
        QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("bin"))));
        QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("share/lumenswap"))));
        const QString copy = tree.filePath(QStringLiteral("bin/lumenswap"));
        QVERIFY(QFile::copy(program(), copy));
        const QString bundle =
            QFileInfo(program()).absolutePath() + QStringLiteral("/../share/lumenswap/");
        QVERIFY(QFile::copy(bundle + QStringLiteral("Info.plist"),
                            tree.filePath(QStringLiteral("share/lumenswap/Info.plist"))));
        if (!content.isEmpty()) {
            QFile ui(tree.filePath(QStringLiteral("share/lumenswap/MainMenu.ui")));
            QVERIFY(ui.open(QIODevice::WriteOnly));
            ui.write(content);
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(copy, {});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("lumenswap:"));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestLaunchProcess)
#include "tst_launch_process.moc"
