#include <QtTest>

#include "platform/core/Clock.h"
#include "schedule/HeldChoice.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleSettings.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>

// The running schedule with the settings, the appearance and the switch in the test's hands:
// what it applies at its start, at a boundary and at a resume, how a choice by hand holds
// across a restart until the next boundary, and how a time-zone change moves the boundaries.
// The system bus is a private one, on which the test stands in for logind and timedated.
class TestSchedule : public QObject {
    Q_OBJECT

    QVariantMap m_settings;
    std::optional<bool> m_dark;
    QList<bool> m_applied;
    std::unique_ptr<PrivateSessionBus> m_bus;
    QTemporaryDir m_zoneDir;

    std::unique_ptr<Schedule> makeSchedule() {
        auto made = std::make_shared<Schedule*>(nullptr);
        Schedule::Callbacks callbacks;
        callbacks.setting = [this](const QString& key) { return m_settings.value(key); };
        callbacks.appearance = [this] { return m_dark; };
        callbacks.localtimePath = m_zoneDir.filePath(QStringLiteral("localtime"));
        // As the application's owner of the switch does: the new state is announced, then the
        // switch is over.
        callbacks.apply = [this, made](bool dark, std::function<void()> done) {
            m_applied << dark;
            const bool changed = m_dark != dark;
            m_dark = dark;
            if (changed) {
                (*made)->appearanceChanged(dark);
            }
            done();
        };
        auto schedule = std::make_unique<Schedule>(callbacks);
        *made = schedule.get();
        return schedule;
    }

    static QDateTime berlin(const QString& text) {
        return QDateTime::fromString(text, Qt::ISODate).toTimeZone(QTimeZone("Europe/Berlin"));
    }

    static void setZone(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }

    void fixedTimes() {
        m_settings = {{ScheduleKeys::mode, 1},
                      {ScheduleKeys::darkTime, QStringLiteral("19:00")},
                      {ScheduleKeys::lightTime, QStringLiteral("07:00")}};
    }

    void emitOnSystemBus(const QString& service, QDBusMessage signal) {
        QDBusConnection standIn = QDBusConnection::connectToBus(
            QString::fromLatin1(m_bus->address()), QStringLiteral("stand-in ") + service);
        QVERIFY(standIn.registerService(service));
        QVERIFY(standIn.send(signal));
        standIn.unregisterService(service);
    }

private Q_SLOTS:
    void initTestCase() {
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
        QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"),
                            m_zoneDir.filePath(QStringLiteral("localtime"))));
        setZone("Europe/Berlin");
    }

    void init() {
        m_applied.clear();
        m_dark = false;
        HeldChoices::forget();
        setZone("Europe/Berlin");
        fixedTimes();
    }

    void cleanup() { Clock::setTestNow({}); }

    void appliesWhatTheTimeCallsForAtItsStart() {
        Clock::setTestNow(berlin(QStringLiteral("2026-12-19T20:00:00+01:00")));
        auto schedule = makeSchedule();
        schedule->start();
        QCOMPARE(m_applied, QList<bool>{true});
        QVERIFY(schedule->nextSwitch());
        QCOMPARE(schedule->nextSwitch()->at, berlin(QStringLiteral("2026-12-20T07:00:00+01:00")));
        QCOMPARE(schedule->nextSwitch()->dark, false);
        // Its own switch is not a choice by hand.
        QVERIFY(!schedule->held());
        QVERIFY(!HeldChoices::load());

        // Already as it should be: nothing is switched.
        m_applied.clear();
        schedule->start();
        QVERIFY(m_applied.isEmpty());
    }

    void aChoiceByHandHoldsAcrossARestartUntilTheNextBoundary() {
        Clock::setTestNow(berlin(QStringLiteral("2026-12-19T20:00:00+01:00")));
        {
            auto schedule = makeSchedule();
            schedule->start();
            Clock::setTestNow(berlin(QStringLiteral("2026-12-19T20:30:00+01:00")));
            m_dark = false;
            schedule->appearanceChanged(false);
            QCOMPARE(schedule->held(), std::optional<bool>(false));
        }
        m_applied.clear();
        Clock::setTestNow(berlin(QStringLiteral("2026-12-19T23:00:00+01:00")));
        auto restarted = makeSchedule();
        restarted->start();
        QVERIFY(m_applied.isEmpty());
        QCOMPARE(restarted->held(), std::optional<bool>(false));

        // Past the morning's boundary the hold is over, and the evening's applies.
        Clock::setTestNow(berlin(QStringLiteral("2026-12-20T08:00:00+01:00")));
        restarted->start();
        QVERIFY(!restarted->held());
        QVERIFY(!HeldChoices::load());
        Clock::setTestNow(berlin(QStringLiteral("2026-12-20T19:00:00+01:00")));
        restarted->start();
        QCOMPARE(m_applied, QList<bool>{true});
    }

    void aResumeAndATimeZoneChangeAreFollowed() {
        Clock::setTestNow(berlin(QStringLiteral("2026-12-19T18:30:00+01:00")));
        auto schedule = makeSchedule();
        schedule->start();
        QVERIFY(m_applied.isEmpty());

        // Woken after the boundary passed.
        Clock::setTestNow(berlin(QStringLiteral("2026-12-19T19:30:00+01:00")));
        QSignalSpy changed(schedule.get(), &Schedule::changed);
        QDBusMessage prepare = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        prepare << false;
        emitOnSystemBus(QStringLiteral("org.freedesktop.login1"), prepare);
        QTRY_COMPARE(m_applied, QList<bool>{true});

        // At 19:30 in Berlin it is 13:30 in New York: light there.
        setZone("America/New_York");
        QFile::remove(m_zoneDir.filePath(QStringLiteral("localtime")));
        QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo/America/New_York"),
                            m_zoneDir.filePath(QStringLiteral("localtime"))));
        QTRY_COMPARE(m_applied, (QList<bool>{true, false}));
        QCOMPARE(schedule->nextSwitch()->at.timeZone(), QTimeZone("America/New_York"));
        QCOMPARE(schedule->nextSwitch()->at.toString(Qt::ISODate),
                 QStringLiteral("2026-12-19T19:00:00-05:00"));
    }

    void badSettingsKeepItOffAndSayWhy() {
        Clock::setTestNow(berlin(QStringLiteral("2026-12-19T20:00:00+01:00")));
        m_settings = {{ScheduleKeys::mode, 2},
                      {ScheduleKeys::latitude, 123.0},
                      {ScheduleKeys::longitude, 13.4}};
        auto schedule = makeSchedule();
        schedule->start();
        QVERIFY(m_applied.isEmpty());
        QVERIFY(!schedule->nextSwitch());
        QVERIFY2(schedule->problem().contains(ScheduleKeys::latitude),
                 qPrintable(schedule->problem()));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
