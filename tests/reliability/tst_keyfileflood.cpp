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
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>

#include <QMap>

#include <deque>

// A flood of D-Bus toggles on GSettings' keyfile store while another process writes the same
// file: GLib reloads the file from its monitor while switches read it, so all of it must happen
// on the one thread the switches run on. The instance lives through it and answers every call
// (run under the sanitizers, a race or a bad read ends it with a report).
class TestKeyfileFlood : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void instanceLivesThroughAFloodAndAWriter() {
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        PrivateSessionBus bus(environment);
        QVERIFY(!bus.address().isEmpty());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromUtf8(bus.address()));
        QDBusConnection connection = QDBusConnection::connectToBus(QString::fromUtf8(bus.address()),
                                                                   QStringLiteral("flood"));
        QVERIFY(connection.isConnected());

        QProcess instance;
        instance.setProcessEnvironment(environment);
        instance.setProcessChannelMode(QProcess::ForwardedChannels);
        instance.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {});
        QVERIFY(instance.waitForStarted());
        const QString identifier = Bundle::main().bundleIdentifier();
        const QString service = InstanceForwarding::serviceName(identifier);
        QTRY_VERIFY_WITH_TIMEOUT(connection.interface()->isServiceRegistered(service), 20000);

        // Another program of the session writing the same file, over and over.
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QStringLiteral("sh"),
                     {QStringLiteral("-c"),
                      QStringLiteral("while :; do gsettings set org.gnome.desktop.interface "
                                     "gtk-theme Adwaita-dark; gsettings set "
                                     "org.gnome.desktop.interface gtk-theme Adwaita; done")});
        QVERIFY(writer.waitForStarted());

        const int toggles = Reliability::trialCount("LUMENSWAP_FLOOD_TOGGLES", 1500);
        const QDBusMessage toggle = QDBusMessage::createMethodCall(
            service, InstanceForwarding::objectPath(identifier), service, QStringLiteral("Toggle"));
        // As many in flight as the bus lets one caller have waiting (it refuses more).
        const int inFlight = 64;
        std::deque<QDBusPendingCall> calls;
        int answered = 0;
        QMap<QString, int> refusals;
        auto finishOne = [&] {
            QDBusPendingCall call = calls.front();
            calls.pop_front();
            call.waitForFinished();
            if (call.isError()) {
                ++refusals[call.error().name()];
            }
            answered += call.isError() && call.error().type() == QDBusError::NoReply ? 0 : 1;
        };
        for (int i = 0; i < toggles; ++i) {
            if (int(calls.size()) == inFlight) {
                finishOne();
            }
            calls.push_back(connection.asyncCall(toggle, 600000));
        }
        while (!calls.empty()) {
            finishOne();
        }
        int refused = 0;
        QStringList reasons;
        for (auto it = refusals.cbegin(); it != refusals.cend(); ++it) {
            refused += it.value();
            reasons << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        }
        writer.kill();
        writer.waitForFinished();
        qInfo("%d toggles with a writer beside them: %d answered (%d refused: %s), instance %s",
              toggles, answered, refused, qPrintable(reasons.join(QStringLiteral(", "))),
              instance.state() == QProcess::Running ? "running" : "ended");
        QCOMPARE(instance.state(), QProcess::Running);
        QCOMPARE(answered, toggles);
        instance.terminate();
        QVERIFY(instance.waitForFinished(10000));
        QCOMPARE(instance.exitStatus(), QProcess::NormalExit);
        QCOMPARE(instance.exitCode(), 0);
        QDBusConnection::disconnectFromBus(QStringLiteral("flood"));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestKeyfileFlood)
#include "tst_keyfileflood.moc"
