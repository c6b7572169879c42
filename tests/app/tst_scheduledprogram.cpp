#include <QtTest>

#include "platform/core/Bundle.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/storage/UserDefaults.h"
#include "schedule/ScheduleSettings.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>

// The real program with a fixed-time schedule on GNOME's colour scheme (GSettings' keyfile in
// the test's HOME), on a private session bus and a private bus standing in for the system bus:
// it switches at the boundary a minute ahead, a switch by hand holds past a restart, and a
// resume and a time-zone change (logind's and timedated's signals, sent by the test) make it
// look again.
class TestScheduledProgram : public QObject {
    Q_OBJECT

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<PrivateSessionBus> m_session;
    std::unique_ptr<PrivateSessionBus> m_system;
    QDBusConnection m_caller{QString()};
    QString m_service;
    QString m_path;
    QProcess m_program;

    static bool isDark() {
        QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
                   QStringLiteral("/glib-2.0/settings/keyfile"));
        return file.open(QIODevice::ReadOnly) &&
               file.readAll().contains("color-scheme='prefer-dark'");
    }

    static QString holdFile() {
        return qEnvironmentVariable("HOME") +
               QStringLiteral("/.local/state/lumenswap/held-choice.json");
    }

    QString nextSwitch() {
        QDBusMessage get = QDBusMessage::createMethodCall(
            m_service, m_path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << m_service << QStringLiteral("NextSwitch");
        const QDBusMessage reply = m_caller.call(get);
        return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant().toString();
    }

    void startProgram() {
        m_program.setProcessEnvironment(m_environment);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {});
        QVERIFY(m_program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_caller.interface()->isServiceRegistered(m_service), 20000);
        // The schedule has looked once it tells its next switch.
        QTRY_VERIFY_WITH_TIMEOUT(!nextSwitch().isEmpty(), 10000);
    }

    void stopProgram() {
        m_program.terminate();
        QVERIFY(m_program.waitForFinished(10000));
        QCOMPARE(m_program.exitCode(), 0);
    }

    void handSwitch(const char* option) {
        QProcess command;
        command.setProcessEnvironment(m_environment);
        command.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {QString::fromLatin1(option)});
        QVERIFY(command.waitForFinished(20000));
        QCOMPARE(command.exitCode(), 0);
    }

    void sendOnSystemBus(const QString& service, const QDBusMessage& signal) {
        QDBusConnection standIn = QDBusConnection::connectToBus(
            QString::fromLatin1(m_system->address()), QStringLiteral("stand-in ") + service);
        QVERIFY(standIn.registerService(service));
        QVERIFY(standIn.send(signal));
        standIn.unregisterService(service);
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in ") + service);
    }

private Q_SLOTS:
    void initTestCase() {
        m_environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        m_environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        m_system = std::make_unique<PrivateSessionBus>(m_environment);
        m_session = std::make_unique<PrivateSessionBus>(m_environment);
        QVERIFY(!m_system->address().isEmpty() && !m_session->address().isEmpty());
        m_environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                             QString::fromUtf8(m_system->address()));
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                             QString::fromUtf8(m_session->address()));
        m_caller = QDBusConnection::connectToBus(QString::fromUtf8(m_session->address()),
                                                 QStringLiteral("caller"));
        const QString identifier = Bundle::main().bundleIdentifier();
        m_service = InstanceForwarding::serviceName(identifier);
        m_path = InstanceForwarding::objectPath(identifier);
        UserDefaults::standard().setBool(true, QStringLiteral("AlertSuppression"));
    }

    void cleanupTestCase() {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished();
        }
    }

    void followsItsBoundariesAndTheUsersChoice() {
        // Dark from the next whole minute (two when this one is nearly over), light twelve hours
        // later: light until then.
        QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime boundary =
            QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()), Qt::UTC)
                .addSecs(now.time().second() < 45 ? 60 : 120);
        UserDefaults& settings = UserDefaults::standard();
        settings.setInteger(1, ScheduleKeys::mode);
        settings.setObject(boundary.toString(QStringLiteral("HH:mm")), ScheduleKeys::darkTime);
        settings.setObject(boundary.addSecs(12 * 3600).toString(QStringLiteral("HH:mm")),
                           ScheduleKeys::lightTime);
        QVERIFY(!isDark());

        startProgram();
        QCOMPARE(nextSwitch(), boundary.toString(QStringLiteral("yyyy-MM-ddTHH:mm:00+00:00")));
        QVERIFY(!isDark());
        QTRY_VERIFY_WITH_TIMEOUT(isDark(), 150000);
        QVERIFY2(QDateTime::currentDateTimeUtc() >= boundary, "switched before its time");

        // By hand, to light: held, also by the program started again.
        handSwitch("--light");
        QTRY_VERIFY(QFile::exists(holdFile()));
        QVERIFY(!isDark());
        stopProgram();
        startProgram();
        QTest::qWait(1500);
        QVERIFY2(!isDark(), "the schedule undid the user's choice after a restart");

        // With the hold gone, a resume makes it look again: dark is what the time calls for.
        QVERIFY(QFile::remove(holdFile()));
        QDBusMessage prepare = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        prepare << false;
        sendOnSystemBus(QStringLiteral("org.freedesktop.login1"), prepare);
        QTRY_VERIFY_WITH_TIMEOUT(isDark(), 10000);

        // The same after a time-zone change.
        handSwitch("--light");
        QTRY_VERIFY(QFile::exists(holdFile()));
        QVERIFY(QFile::remove(holdFile()));
        QTest::qWait(500);
        QVERIFY(!isDark());
        QDBusMessage zone = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/timedate1"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        zone << QStringLiteral("org.freedesktop.timedate1")
             << QVariantMap{{QStringLiteral("Timezone"), QStringLiteral("UTC")}} << QStringList();
        sendOnSystemBus(QStringLiteral("org.freedesktop.timedate1"), zone);
        QTRY_VERIFY_WITH_TIMEOUT(isDark(), 10000);

        stopProgram();
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestScheduledProgram)
#include "tst_scheduledprogram.moc"
