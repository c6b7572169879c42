/*
 * Starts batches of separate program processes at once and judges the result by parity, reading
 * the desktop's state from the keyfile. One helper launches a batch and counts its failures,
 * another compares the state before and after each batch and adds up what went wrong, and the two
 * test slots differ in the session bus they offer the processes. Both slots write their bus
 * address into the shared m_environment, which each process started here receives.
 */
#include <QtTest>

#include "ReliabilitySupport.h"
#include "app/DefaultsKeys.h"
#include "platform/core/Bundle.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/storage/UserDefaults.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

// Many `lumenswap --toggle` at once, as a keyboard shortcut held down or a script in a loop
// makes them: every one is applied, so N toggles leave the desktop where N says, and every one
// that exits 0 did switch. With no instance each process switches itself, in turn with the
// others; with one, they hand their toggles to it.
class TestConcurrentToggles : public QObject {
    Q_OBJECT

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();

    // Opens the file anew on each call, so it sees what other processes have written. A missing
    // file or any other value counts as light.
    static bool isDark() {
        QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
                   QStringLiteral("/glib-2.0/settings/keyfile"));
        return file.open(QIODevice::ReadOnly) &&
               file.readAll().contains("color-scheme='prefer-dark'");
    }

    // Runs `count` toggles at once; the number of them that failed.
    int toggleAtOnce(int count) {
        // QProcess can be neither copied nor moved, so the vector holds pointers.
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < count; ++i) {
            auto run = std::make_unique<QProcess>();
            run->setProcessEnvironment(m_environment);
            run->setProcessChannelMode(QProcess::MergedChannels);
            // start() does not wait for the process to end, which is what lets the batch overlap;
            // waiting inside this loop would run the toggles one after another.
            run->start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {QStringLiteral("--toggle")});
            runs.push_back(std::move(run));
        }
        int failed = 0;
        for (const auto& run : runs) {
            // The 60 seconds apply to each wait, not to the batch. A process that never started
            // also counts as failed, because waitForFinished() returns false for it.
            if (!run->waitForFinished(60000) || run->exitStatus() != QProcess::NormalExit ||
                run->exitCode() != 0) {
                qWarning("a toggle failed: %s", run->readAll().constData());
                ++failed;
            }
        }
        return failed;
    }

    void rounds(const char* label) {
        const int roundCount = Reliability::trialCount("LUMENSWAP_TOGGLE_ROUNDS", 4);
        const int processes = Reliability::trialCount("LUMENSWAP_TOGGLE_PROCESSES", 25);
        int lost = 0;
        int falseFailures = 0;
        for (int round = 0; round < roundCount; ++round) {
            // An odd count one round, an even one the next: both must land.
            const int count = processes + (round % 2);
            // Read again each round, so one lost toggle counts once and does not make the later
            // rounds look wrong.
            const bool before = isDark();
            const int failed = toggleAtOnce(count);
            // An odd count flips the state and an even one restores it: 25 toggles from light must
            // end dark, and 26 from dark must end dark too.
            const bool expected = (count % 2 == 1) != before;
            lost += isDark() != expected ? 1 : 0;
            falseFailures += failed;
        }
        qInfo(
            "%s: %d rounds of %d-%d toggles at once: %d rounds on the wrong side, %d toggles "
            "failed",
            label, roundCount, processes, processes + 1, lost, falseFailures);
        // A failed comparison returns from this helper only, so the calling slot still goes on to
        // its own remaining steps.
        QCOMPARE(lost, 0);
        QCOMPARE(falseFailures, 0);
    }

private Q_SLOTS:
    void initTestCase() {
        m_environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
    }

    void withoutAnInstance() {
        // An address where no bus is expected is set, rather than the variable removed, because a
        // D-Bus client without one may look for the user's session bus elsewhere.
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                             QStringLiteral("unix:path=") + qEnvironmentVariable("HOME") +
                                 QStringLiteral("/no-bus"));
        rounds("no instance");
    }

    void handedToTheInstance() {
        PrivateSessionBus bus(m_environment);
        QVERIFY(!bus.address().isEmpty());
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                             QString::fromUtf8(bus.address()));
        QDBusConnection connection = QDBusConnection::connectToBus(
            QString::fromUtf8(bus.address()), QStringLiteral("concurrent-toggles"));
        QProcess instance;
        instance.setProcessEnvironment(m_environment);
        instance.setProcessChannelMode(QProcess::ForwardedChannels);
        instance.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {});
        QVERIFY(instance.waitForStarted());
        const QString service = InstanceForwarding::serviceName(Bundle::main().bundleIdentifier());
        // A started process is not yet an instance: toggles launched before it owns its bus name
        // would switch by themselves.
        QTRY_VERIFY_WITH_TIMEOUT(connection.interface()->isServiceRegistered(service), 20000);

        rounds("with an instance");

        // Checked before terminate(), so that an instance which died during the rounds is not
        // taken for one that was asked to stop.
        QCOMPARE(instance.state(), QProcess::Running);
        instance.terminate();
        QVERIFY(instance.waitForFinished(10000));
        QDBusConnection::disconnectFromBus(QStringLiteral("concurrent-toggles"));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestConcurrentToggles)
#include "tst_concurrenttoggles.moc"
