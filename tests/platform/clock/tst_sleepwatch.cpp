#include "platform/clock/SleepWatch.h"
#include "StandInSystemBus.h"
#include "support/TestEnvironment.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The sleep watch against a stand-in for logind on a private bus of system type.
class TestSleepWatch : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInSystemBus> m_bus;

    static void prepareForSleep(QDBusConnection from, bool start) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << start;
        QVERIFY(from.send(signal));
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<StandInSystemBus>(QStringLiteral("org.freedesktop.login1"));
        QVERIFY(m_bus->isConnected());
        QVERIFY(m_bus->claimName());
    }
    void cleanup() { m_bus.reset(); }

    void resumesOnceAfterASleep() {
        SleepWatch watch(m_bus->watcher());
        QSignalSpy resumed(&watch, &SleepWatch::resumed);
        m_bus->deliver(m_bus->watcher());  // the watch's match rule is in place

        prepareForSleep(m_bus->service(), true);
        m_bus->deliver(m_bus->service());
        QCOMPARE(resumed.count(), 0);

        prepareForSleep(m_bus->service(), false);
        m_bus->deliver(m_bus->service());
        QCOMPARE(resumed.count(), 1);
    }

    void aSenderWithoutTheNameIsNotLogind() {
        SleepWatch watch(m_bus->watcher());
        QSignalSpy resumed(&watch, &SleepWatch::resumed);
        m_bus->deliver(m_bus->watcher());

        prepareForSleep(m_bus->impostor(), false);
        m_bus->deliver(m_bus->impostor());
        QCOMPARE(resumed.count(), 0);

        // The same signal from the name's owner counts.
        prepareForSleep(m_bus->service(), false);
        m_bus->deliver(m_bus->service());
        QCOMPARE(resumed.count(), 1);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestSleepWatch)
#include "tst_sleepwatch.moc"
