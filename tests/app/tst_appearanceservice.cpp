#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/AppearanceService.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "platform/core/Bundle.h"
#include "platform/core/OperationQueue.h"
#include "platform/instance/InstanceForwarding.h"
#include "support/GtkThemeFolders.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

// The application's D-Bus interface over the appearance controller, on a private bus with no
// portal: what Dark answers and when, how it follows a change made elsewhere, and what it
// refuses.
class TestAppearanceService : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;
    QDBusConnection m_caller{QString()};
    QString m_service;
    QString m_path;

    QDBusMessage call(const QString& interface, const QString& member,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(m_service, m_path, interface, member);
        message.setArguments(arguments);
        return message;
    }
    QDBusMessage getDark() {
        return call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                    {m_service, QStringLiteral("Dark")});
    }
    QVariant dark() {
        const QDBusMessage reply = m_caller.call(getDark(), QDBus::BlockWithGui);
        return reply.type() == QDBusMessage::ReplyMessage
                   ? qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant()
                   : QVariant();
    }
    static void setColorScheme(const QString& value) {
        QProcess gsettings;
        gsettings.start(QStringLiteral("gsettings"),
                        {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.interface"),
                         QStringLiteral("color-scheme"), value});
        QVERIFY(gsettings.waitForFinished());
        QCOMPARE(gsettings.exitCode(), 0);
    }

Q_SIGNALS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

private Q_SLOTS:
    void initTestCase() {
        // Xfce's Adwaita pairs where GTK 3 finds Adwaita-dark, as Debian's desktops install it.
        QVERIFY(GtkThemeFolders::install(QStringLiteral("Adwaita-dark")));
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        m_caller = QDBusConnection::connectToBus(QString::fromUtf8(m_bus->address()),
                                                 QStringLiteral("caller"));
        QVERIFY(m_caller.isConnected());
        m_service = InstanceForwarding::serviceName(Bundle::main().bundleIdentifier());
        m_path = InstanceForwarding::objectPath(Bundle::main().bundleIdentifier());
    }

    void init() { qputenv("XDG_CURRENT_DESKTOP", "GNOME"); }

    // No portal runs: the desktop's own notification brings a change made with gsettings in
    // another process, and it is announced once.
    void darkFollowsAChangeMadeElsewhere() {
        Launch launch;
        launch.finish([](Alert&) { return int(Alert::FirstButton); });
        QCOMPARE(dark(), QVariant(false));
        QSignalSpy announced(this, &TestAppearanceService::propertiesChanged);
        QVERIFY(m_caller.connect(m_service, m_path,
                                 QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"), this,
                                 SIGNAL(propertiesChanged(QString, QVariantMap, QStringList))));

        setColorScheme(QStringLiteral("prefer-dark"));
        QTRY_COMPARE(dark(), QVariant(true));
        QTRY_COMPARE(announced.size(), 1);
        QCOMPARE(announced.first().at(1).value<QVariantMap>(),
                 (QVariantMap{{QStringLiteral("Dark"), true}}));

        setColorScheme(QStringLiteral("default"));
        QTRY_COMPARE(dark(), QVariant(false));
        // A switch of our own is announced before its caller is answered.
        QCOMPARE(
            m_caller.call(call(m_service, QStringLiteral("Toggle")), QDBus::BlockWithGui).type(),
            QDBusMessage::ReplyMessage);
        QCOMPARE(dark(), QVariant(true));
        QTRY_COMPARE(announced.size(), 3);
        QCOMPARE(announced.last().at(1).value<QVariantMap>(),
                 (QVariantMap{{QStringLiteral("Dark"), true}}));
        m_caller.disconnect(m_service, m_path, QStringLiteral("org.freedesktop.DBus.Properties"),
                            QStringLiteral("PropertiesChanged"), this,
                            SIGNAL(propertiesChanged(QString, QVariantMap, QStringList)));
    }

    // While the desktop's tool hangs on the first reading, a Get waits for it without holding
    // the event loop; once the state is known, Gets are answered from it, without the tool.
    void darkWaitsForTheFirstReadingOffTheLoop() {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString started = bin.filePath(QStringLiteral("started"));
        const QString gate = bin.filePath(QStringLiteral("gate"));
        QCOMPARE(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
        QVERIFY(StandIn::install(bin.path(), QStringLiteral("xfconf-query"),
                                 "echo run >> '" + QFile::encodeName(started) +
                                     "'\ntimeout 10 sh -c \"read line < '" +
                                     QFile::encodeName(gate) + "'\"\necho Adwaita\n"));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
        qputenv("XDG_CURRENT_DESKTOP", "XFCE");

        Launch launch;
        launch.finish([](Alert&) { return int(Alert::FirstButton); });
        QDBusPendingCall get = m_caller.asyncCall(getDark());
        QTRY_VERIFY(QFile::exists(started));
        bool mainThreadRan = false;
        OperationQueue::mainQueue().addOperationWithBlock([&] { mainThreadRan = true; });
        QTRY_VERIFY(mainThreadRan);
        QVERIFY(!get.isFinished());

        QFile open(gate);
        QVERIFY(open.open(QIODevice::WriteOnly));
        open.write("go\n");
        open.close();
        QTRY_VERIFY(get.isFinished());
        QVERIFY2(!get.isError(), qPrintable(get.error().message()));
        QCOMPARE(qvariant_cast<QDBusVariant>(get.reply().arguments().value(0)).variant(),
                 QVariant(false));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dark(), QVariant(false));
        }
        QFile runs(started);
        QVERIFY(runs.open(QIODevice::ReadOnly));
        QCOMPARE(runs.readAll().count("run"), 1);
        qputenv("PATH", path);
    }

    // Calls the interface does not have, or with the wrong arguments, are errors and switch
    // nothing.
    void wrongCallsAreRefused_data() {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("arguments");
        const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
        QTest::newRow("Toggle with an argument")
            << QString() << QStringLiteral("Toggle") << QVariantList{QStringLiteral("x")};
        QTest::newRow("SetDark without one")
            << QString() << QStringLiteral("SetDark") << QVariantList{};
        QTest::newRow("SetDark with a string")
            << QString() << QStringLiteral("SetDark") << QVariantList{QStringLiteral("true")};
        QTest::newRow("unknown method") << QString() << QStringLiteral("Explode") << QVariantList{};
        QTest::newRow("another interface")
            << QStringLiteral("org.example.Other") << QStringLiteral("Toggle") << QVariantList{};
        QTest::newRow("unknown property")
            << properties << QStringLiteral("Get")
            << QVariantList{QStringLiteral("*service*"), QStringLiteral("Light")};
        QTest::newRow("Dark of another interface")
            << properties << QStringLiteral("Get")
            << QVariantList{QStringLiteral("org.example.Other"), QStringLiteral("Dark")};
        QTest::newRow("setting Dark")
            << properties << QStringLiteral("Set")
            << QVariantList{QStringLiteral("*service*"), QStringLiteral("Dark"),
                            QVariant::fromValue(QDBusVariant(true))};
    }
    void wrongCallsAreRefused() {
        QFETCH(QString, interface);
        QFETCH(QString, member);
        QFETCH(QVariantList, arguments);
        for (QVariant& argument : arguments) {
            if (argument == QVariant(QStringLiteral("*service*"))) {
                argument = m_service;
            }
        }
        Launch launch;
        launch.finish([](Alert&) { return int(Alert::FirstButton); });
        const QVariant darkBefore = dark();
        const QByteArray before = keyfileContent();
        const QDBusMessage reply =
            m_caller.call(call(interface.isEmpty() ? m_service : interface, member, arguments),
                          QDBus::BlockWithGui);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QVERIFY2(!reply.errorName().isEmpty(), qPrintable(reply.errorMessage()));
        // A switch queued by mistake would show in the next reading.
        QCOMPARE(dark(), darkBefore);
        QCOMPARE(keyfileContent(), before);
    }

    // What a caller learns of the interface by introspection.
    void introspectionNamesTheInterface() {
        Launch launch;
        launch.finish([](Alert&) { return int(Alert::FirstButton); });
        const QDBusMessage reply = m_caller.call(
            QDBusMessage::createMethodCall(m_service, m_path,
                                           QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                           QStringLiteral("Introspect")),
            QDBus::BlockWithGui);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        const QString xml = reply.arguments().value(0).toString();
        for (const QString& part :
             {QStringLiteral("<interface name=\"%1\">").arg(m_service),
              QStringLiteral("<property name=\"Dark\" type=\"b\" access=\"read\"/>"),
              QStringLiteral("<method name=\"Toggle\"/>"),
              QStringLiteral("<method name=\"SetDark\">"),
              QStringLiteral("<method name=\"Activate\"/>"),
              QStringLiteral("org.freedesktop.DBus.Properties")}) {
            QVERIFY2(xml.contains(part), qPrintable(part + u'\n' + xml));
        }
    }
};

LUMENSWAP_TEST_MAIN(TestAppearanceService)
#include "tst_appearanceservice.moc"
