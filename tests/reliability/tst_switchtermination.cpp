#include <QtTest>

#include "ReliabilitySupport.h"
#include "app/DefaultsKeys.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "platform/core/Bundle.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/storage/UserDefaults.h"
#include "support/GtkThemeFolders.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

// SIGTERM at every moment of a slow Xfce switch (its tool takes half a second a call): the
// program ends only once the switch it is in has finished, so the desktop always holds both
// settings of one side, never the theme of one and the colour scheme of the other.
class TestSwitchTermination : public QObject {
    Q_OBJECT

    QTemporaryDir m_bin;

    QString themeFile() const { return m_bin.filePath(QStringLiteral("theme")); }
    QString theme() const {
        QFile file(themeFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                              : QString();
    }
    static QString colorScheme() {
        QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
                   QStringLiteral("/glib-2.0/settings/keyfile"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("'prefer-dark'")
                   ? QStringLiteral("prefer-dark")
                   : QStringLiteral("default");
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_bin.isValid());
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
        // Adwaita pairs only where GTK 3 finds Adwaita-dark, as Debian's desktops install it.
        QVERIFY(GtkThemeFolders::install(QStringLiteral("Adwaita-dark")));
        // xfconf-query for one property, kept in a file, half a second a call.
        QVERIFY(StandIn::install(
            m_bin.path(), QStringLiteral("xfconf-query"),
            "sleep 0.5\nfile='" + QFile::encodeName(themeFile()) +
                "'\nvalue=\nwhile [ $# -gt 0 ]; do [ \"$1\" = -s ] && value=$2; shift; done\n"
                "if [ -n \"$value\" ]; then printf '%s\\n' \"$value\" > \"$file.new\" && "
                "mv \"$file.new\" \"$file\"; else cat \"$file\"; fi\n"));
    }

    void desktopIsWholeAfterATerminationAtAnyMoment() {
        const int stepMs = Reliability::trialCount("LUMENSWAP_TERMINATION_STEP_MS", 250);
        const int spanMs = 2500;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XFCE"));
        environment.insert(QStringLiteral("PATH"), m_bin.path() + QStringLiteral(":/usr/bin:/bin"));
        PrivateSessionBus bus(environment);
        QVERIFY(!bus.address().isEmpty());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromUtf8(bus.address()));
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromUtf8(bus.address()),
                                                                   QStringLiteral("termination"));
        const QString identifier = Bundle::main().bundleIdentifier();
        const QString service = InstanceForwarding::serviceName(identifier);
        const QDBusMessage toggle = QDBusMessage::createMethodCall(
            service, InstanceForwarding::objectPath(identifier), service, QStringLiteral("Toggle"));

        QFile start(themeFile());
        QVERIFY(start.open(QIODevice::WriteOnly));
        start.write("Adwaita\n");
        start.close();
        int halfSwitched = 0;
        int trials = 0;
        for (int at = 0; at <= spanMs; at += stepMs, ++trials) {
            QProcess instance;
            instance.setProcessEnvironment(environment);
            instance.setProcessChannelMode(QProcess::ForwardedChannels);
            instance.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {});
            QVERIFY(instance.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(connection.interface()->isServiceRegistered(service), 20000);
            connection.asyncCall(toggle);
            // The moment of the signal is what each trial varies.
            QTest::qWait(at);
            ::kill(pid_t(instance.processId()), SIGTERM);
            QVERIFY(instance.waitForFinished(10000));
            QTRY_VERIFY(!connection.interface()->isServiceRegistered(service));
            const QString now = theme();
            const bool whole = (now == QLatin1String("Adwaita-dark")) ==
                               (colorScheme() == QLatin1String("prefer-dark"));
            if (!whole) {
                qWarning("SIGTERM at %d ms left %s with %s", at, qPrintable(now),
                         qPrintable(colorScheme()));
            }
            halfSwitched += whole ? 0 : 1;
        }
        qInfo("SIGTERM at every %d ms of a slow Xfce switch: %d trials, %d left half switched",
              stepMs, trials, halfSwitched);
        QCOMPARE(halfSwitched, 0);
        QDBusConnection::disconnectFromBus(QStringLiteral("termination"));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestSwitchTermination)
#include "tst_switchtermination.moc"
