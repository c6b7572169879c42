#include "platform/launch/TerminationSignals.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

// The test starts itself again as the process that gets the signal, in one of these roles.
namespace {

constexpr char kRole[] = "TST_TERMINATION_ROLE";

// The main thread never returns to its event loop: the watchdog ends the process.
int stuckProgram(int argc, char** argv) {
    TerminationSignals::install();
    QCoreApplication app(argc, argv);
    TerminationSignals::quitOnSignal(&app, [] { QCoreApplication::exit(0); });
    std::puts("ready");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
}

// The loop hears the signal at once, and its shutdown takes longer than the loop's grace
// (a loaded machine, a sanitizer build): it ends in order, with its own status.
int slowShutdownProgram(int argc, char** argv) {
    TerminationSignals::install();
    QCoreApplication app(argc, argv);
    TerminationSignals::quitOnSignal(&app, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(TerminationSignals::kGraceMs * 2));
        QCoreApplication::exit(0);
    });
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}

}  // namespace

class TerminationSignalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endsAsTheLoopAllows_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("status");
        QTest::newRow("main thread stuck: ended by the watchdog") << "stuck" << 128 + SIGTERM;
        QTest::newRow("slow orderly shutdown: its own status") << "slow-shutdown" << 0;
    }

    void endsAsTheLoopAllows() {
        QFETCH(QString, role);
        QFETCH(int, status);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kRole), role);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(20000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));

        child.terminate();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), status);
    }
};

int main(int argc, char** argv) {
    const QByteArray role = qgetenv(kRole);
    if (role == "stuck") {
        return stuckProgram(argc, argv);
    }
    if (role == "slow-shutdown") {
        return slowShutdownProgram(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TerminationSignalsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminationsignals.moc"
