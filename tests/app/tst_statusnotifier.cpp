#include <QCoreApplication>
#include <QtTest>
#include <QDir>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

#include "app/DefaultsKeys.h"
#include "platform/instance/InstanceForwarding.h"
#include "platform/desktop/LoginItems.h"
#include "platform/storage/UserDefaults.h"
#include "support/StatusNotifierWatcherStandIn.h"
#include "support/DBusMenuLayout.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include "BuildSettings.h"

#include <memory>

namespace {

QString keyfileScheme() {
    QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") +
               QStringLiteral("/glib-2.0/settings/keyfile"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("color-scheme=")) {
                return QString::fromUtf8(line.mid(13));
            }
        }
    }
    return {};
}

QStringList run(const QString& program, const QStringList& arguments, const QString& display) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

// The path every Wayland session takes: the real program's StatusNotifierItem, read and
// driven through com.canonical.dbusmenu by a watcher and host of the test's own on a private
// bus, with the program on a private X server (Qt offers no tray offscreen).
class TestStatusNotifier : public QObject {
    Q_OBJECT

    QProcess m_xvfb;
    QString m_display;
    std::unique_ptr<PrivateSessionBus> m_bus;
    QDBusConnection m_connection{QString()};
    // The tray answers from a thread of its own: the program asks it and waits for the
    // answer, also while this thread waits in a call to the program or for its end.
    QThread m_watcherThread;
    StatusNotifierWatcherStandIn m_watcher;
    QProcess m_program;
    QString m_menuPath;

    void showWatcher(StatusNotifierWatcherStandIn* watcher) {
        bool shown = false;
        QMetaObject::invokeMethod(
            watcher,
            [&] {
                shown =
                    m_connection.registerObject(QStringLiteral("/StatusNotifierWatcher"), watcher,
                                                QDBusConnection::ExportScriptableContents |
                                                    QDBusConnection::ExportAllProperties) &&
                    m_connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(shown);
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // English unless a test names a language, whatever the machine's locale.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            env.remove(QLatin1String(variable));
        }
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        return env;
    }

    // withoutSchemas: GSettings finds no schema at all, so a desktop without a backend has
    // nothing to switch.
    void startProgram(const QString& desktop = QStringLiteral("GNOME"), bool withoutSchemas = false,
                      const QString& language = QString()) {
        QProcessEnvironment env = environment();
        if (!language.isEmpty()) {
            env.insert(QStringLiteral("LANGUAGE"), language);
        }
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        if (withoutSchemas) {
            const QString empty = QDir::homePath() + QStringLiteral("/no-schemas");
            QDir().mkpath(empty);
            env.insert(QStringLiteral("GSETTINGS_SCHEMA_DIR"), empty);
            env.insert(QStringLiteral("XDG_DATA_DIRS"), empty);
        }
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(m_bus->address()));
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_program.start(qEnvironmentVariable("LUMENSWAP_PROGRAM"), {});
        QVERIFY(m_program.waitForStarted());
    }

    void stopProgram() {
        m_program.terminate();
        QVERIFY(m_program.waitForFinished(20000));
        QCOMPARE(m_program.exitCode(), 0);
    }

    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_watcher.itemService(), path, interface, method);
        message.setArguments(arguments);
        return m_connection.call(message);
    }

    // "title|text" of the item's tool tip.
    QString toolTip() {
        const QDBusArgument argument = qvariant_cast<QDBusArgument>(itemProperty("ToolTip"));
        QString iconName;
        QString title;
        QString text;
        argument.beginStructure();
        argument >> iconName;
        argument.beginArray();
        while (!argument.atEnd()) {
            int width = 0;
            int height = 0;
            QByteArray pixels;
            argument.beginStructure();
            argument >> width >> height >> pixels;
            argument.endStructure();
        }
        argument.endArray();
        argument >> title >> text;
        argument.endStructure();
        return title + u'|' + text;
    }

    QVariant itemProperty(const char* name) {
        const QDBusMessage reply =
            call(QStringLiteral("/StatusNotifierItem"),
                 QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.kde.StatusNotifierItem"), QLatin1String(name)});
        return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant();
    }

    DBusMenuEntry layout() {
        const QDBusMessage reply = call(m_menuPath, QStringLiteral("com.canonical.dbusmenu"),
                                        QStringLiteral("GetLayout"), {0, -1, QStringList()});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
            return {};
        }
        return readDBusMenuEntry(qvariant_cast<QDBusArgument>(reply.arguments().at(1)));
    }

    // "label=mark" for the items that carry one: "Launch at Login=off,…".
    QString marks() {
        QStringList out;
        for (const DBusMenuEntry& entry : layout().children) {
            const QString label = entry.properties.value(QStringLiteral("label")).toString();
            if (entry.properties.value(QStringLiteral("toggle-type")).toString() ==
                QLatin1String("checkmark")) {
                out << label + u'=' +
                           (entry.properties.value(QStringLiteral("toggle-state")).toInt() == 1
                                ? QStringLiteral("on")
                                : QStringLiteral("off"));
            }
        }
        return out.join(u',');
    }

    int entryId(const QString& label) {
        for (const DBusMenuEntry& entry : layout().children) {
            if (entry.properties.value(QStringLiteral("label")).toString() == label) {
                return entry.id;
            }
        }
        return -1;
    }

    bool click(const QString& label) {
        const int id = entryId(label);
        return id >= 0 &&
               call(m_menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
                    {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u})
                       .type() == QDBusMessage::ReplyMessage;
    }

    // The program's mapped top-level windows on the X server.
    QStringList visibleWindows() {
        return run(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--all"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(m_program.processId()), QStringLiteral("--name"), QString()},
                   m_display);
    }

    int m_newToolTips = 0;

public Q_SLOTS:
    void newToolTip() { ++m_newToolTips; }

private Q_SLOTS:
    void initTestCase() {
        // Xvfb writes the display it took to its standard output.
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                      // The program is started and stopped several times: without this
                      // the server resets when the last one leaves, and a start during the
                      // reset cannot connect.
                      QStringLiteral("-noreset")});
        QVERIFY2(m_xvfb.waitForStarted(), "Xvfb is missing; run scripts/bootstrap.sh");
        QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 20000);
        m_display = u':' + QString::fromUtf8(m_xvfb.readLine().trimmed());

        m_bus = std::make_unique<PrivateSessionBus>(environment());
        QVERIFY(!m_bus->address().isEmpty());
        // A real notification server, started by the bus when the program first notifies.
        QVERIFY(m_bus->addService(QStringLiteral("org.freedesktop.Notifications"),
                                  {QStringLiteral("/usr/bin/dunst")}));
        m_connection = QDBusConnection::connectToBus(QString::fromUtf8(m_bus->address()),
                                                     QStringLiteral("tray"));
        QVERIFY(m_connection.isConnected());
        // The bus may have read the service file while it was still being written.
        m_connection.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig")));
        QTRY_VERIFY(m_connection.interface()->activatableServiceNames().value().contains(
            QStringLiteral("org.freedesktop.Notifications")));
        UserDefaults::resetStandard();
        UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
        m_watcher.moveToThread(&m_watcherThread);
        m_watcherThread.start();
    }

    void cleanupTestCase() {
        m_watcherThread.quit();
        m_watcherThread.wait();
        m_xvfb.terminate();
        m_xvfb.waitForFinished();
    }

    void menuThroughDbusmenu() {
        showWatcher(&m_watcher);
        QVERIFY(m_connection.registerService(QStringLiteral("org.kde.StatusNotifierHost-1")));
        startProgram();
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.items().size(), 1, 20000);
        QVERIFY(m_connection.connect(m_watcher.itemService(), QString(),
                                     QStringLiteral("org.kde.StatusNotifierItem"),
                                     QStringLiteral("NewToolTip"), this, SLOT(newToolTip())));
        QCOMPARE(itemProperty("Status").toString(), QStringLiteral("Active"));
        QCOMPARE(itemProperty("Category").toString(), QStringLiteral("ApplicationStatus"));
        QCOMPARE(itemProperty("Title").toString(), QStringLiteral("Lumenswap"));
        QCOMPARE(itemProperty("Id").toString(), QStringLiteral("lumenswap"));
        // Hosts open the exported menu on a left click.
        QVERIFY(itemProperty("ItemIsMenu").toBool());
        // The glyph by name, from the bundle's folder, where the host's theme lacks it.
        const QString iconFolder = itemProperty("IconThemePath").toString();
        const QString iconName = itemProperty("IconName").toString();
        QVERIFY2(iconName.endsWith(QLatin1String("-panel-symbolic")), qPrintable(iconName));
        QVERIFY2(QFileInfo::exists(iconFolder + u'/' + iconName + QStringLiteral(".svg")),
                 qPrintable(iconFolder + u'/' + iconName));
        // The first reading of the appearance (the keyfile's 'default': light) is told.
        QTRY_COMPARE_WITH_TIMEOUT(toolTip(),
                                  QStringLiteral("Light appearance|Click for the menu: Switch "
                                                 "Appearance Mode switches to dark"),
                                  10000);
        QTRY_COMPARE(itemProperty("IconName").toString(),
                     QString::fromLatin1(BuildSettings::bundleIdentifier) +
                         QStringLiteral("-light-panel-symbolic"));
        m_menuPath = qvariant_cast<QDBusObjectPath>(itemProperty("Menu")).path();
        QVERIFY(!m_menuPath.isEmpty());
        // With a tray the program stays in it: no window of its own.
        QVERIFY(visibleWindows().isEmpty());

        // The menu's items as the interface file lays them out, separators included.
        QStringList labels;
        for (const DBusMenuEntry& entry : layout().children) {
            labels << (entry.properties.value(QStringLiteral("type")) == QStringLiteral("separator")
                           ? QStringLiteral("-")
                           : entry.properties.value(QStringLiteral("label")).toString());
        }
        QCOMPARE(labels,
                 (QStringList{"Switch Appearance Mode", "-", "Launch at Login",
                              "Don’t Launch at Login", "-", "Preferences…", "About Lumenswap",
                              "Check for Updates…", "-", "Quit Lumenswap"}));

        // Right from the start, before the host ever asked AboutToShow.
        QTRY_COMPARE(marks(), QStringLiteral("Launch at Login=off,Don’t Launch at Login=on"));

        const QString entry =
            LoginItems::autostartPath(QString::fromLatin1(BuildSettings::helperIdentifier));
        QVERIFY(click(QStringLiteral("Launch at Login")));
        QTRY_VERIFY(QFileInfo::exists(entry));
        QTRY_COMPARE(marks(), QStringLiteral("Launch at Login=on,Don’t Launch at Login=off"));
        // Chosen again: Qt would flip the mark; the state keeps it.
        QVERIFY(click(QStringLiteral("Launch at Login")));
        QVERIFY(click(QStringLiteral("Don’t Launch at Login")));
        QTRY_VERIFY(!QFileInfo::exists(entry));
        QTRY_COMPARE(marks(), QStringLiteral("Launch at Login=off,Don’t Launch at Login=on"));

        m_newToolTips = 0;
        QVERIFY(click(QStringLiteral("Switch Appearance Mode")));
        QTRY_COMPARE(keyfileScheme(), QStringLiteral("'prefer-dark'"));
        QTRY_COMPARE(m_newToolTips, 1);
        QCOMPARE(toolTip(), QStringLiteral("Dark appearance|Click for the menu: Switch Appearance "
                                           "Mode switches to light"));
        QVERIFY(click(QStringLiteral("Switch Appearance Mode")));
        QTRY_COMPARE(keyfileScheme(), QStringLiteral("'default'"));
        QTRY_COMPARE(m_newToolTips, 2);
        QVERIFY(toolTip().startsWith(QLatin1String("Light appearance|")));

        // Opening the menu in the host changes none of it.
        QCOMPARE(call(m_menuPath, QStringLiteral("com.canonical.dbusmenu"),
                      QStringLiteral("AboutToShow"), {0})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(marks(), QStringLiteral("Launch at Login=off,Don’t Launch at Login=on"));

        // A host that calls Activate all the same, on X11: the menu pops up beside the point.
        QCOMPARE(
            call(QStringLiteral("/StatusNotifierItem"),
                 QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"), {10, 10})
                .type(),
            QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows().size(), 1, 10000);

        // A panel that restarts brings a new watcher, which the item registers with.
        m_connection.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        m_connection.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        {
            auto* restarted = new StatusNotifierWatcherStandIn;
            restarted->moveToThread(&m_watcherThread);
            showWatcher(restarted);
            QTRY_COMPARE_WITH_TIMEOUT(restarted->items(), m_watcher.items(), 20000);
            m_connection.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
            m_connection.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
            restarted->deleteLater();
        }
        showWatcher(&m_watcher);
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.items().size(), 2, 20000);
        QCOMPARE(m_watcher.items().at(1), m_watcher.items().at(0));

        stopProgram();
    }

    // Started before any tray, the program shows its window; the item appears once a
    // watcher with a host does.
    void watcherThatComesLater() {
        m_connection.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        m_connection.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        auto* later = new StatusNotifierWatcherStandIn;
        later->moveToThread(&m_watcherThread);
        startProgram();
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows().size(), 1, 20000);
        showWatcher(later);
        QTRY_COMPARE_WITH_TIMEOUT(later->items().size(), 1, 20000);
        stopProgram();
        m_connection.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        later->deleteLater();
    }

    // On a desktop no backend drives and without GNOME's schema, a switch asked over D-Bus
    // fails with the reason, and the user learns it from a desktop notification, once.
    void failureToldByDesktopNotification() {
        startProgram(QStringLiteral("Sway"), true);
        const QString identifier = QString::fromLatin1(BuildSettings::bundleIdentifier);
        const QString service = InstanceForwarding::serviceName(identifier);
        QTRY_VERIFY_WITH_TIMEOUT(m_connection.interface()->isServiceRegistered(service), 20000);
        QDBusMessage toggle = QDBusMessage::createMethodCall(
            service, InstanceForwarding::objectPath(identifier), service, QStringLiteral("Toggle"));
        const QDBusMessage failed = m_connection.call(toggle);
        QCOMPARE(failed.type(), QDBusMessage::ErrorMessage);
        QVERIFY2(failed.errorMessage().contains(QStringLiteral("(Sway)")),
                 qPrintable(failed.errorMessage()));
        QCOMPARE(m_connection.call(toggle).type(), QDBusMessage::ErrorMessage);

        auto dunstctl = [this](const QStringList& arguments) {
            QProcess process;
            QProcessEnvironment env = environment();
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QString::fromUtf8(m_bus->address()));
            process.setProcessEnvironment(env);
            process.start(QStringLiteral("dunstctl"), arguments);
            process.waitForFinished(10000);
            return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        };
        // On screen once, though the switch failed twice; then read from dunst's history.
        QTRY_VERIFY2_WITH_TIMEOUT(
            dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}) == QStringLiteral("1"),
            qPrintable(dunstctl({QStringLiteral("count")})), 20000);
        dunstctl({QStringLiteral("close-all")});
        QTRY_COMPARE(dunstctl({QStringLiteral("count"), QStringLiteral("history")}),
                     QStringLiteral("1"));
        const QString history = dunstctl({QStringLiteral("history")});
        QVERIFY2(history.contains(QStringLiteral("The appearance was not switched")),
                 qPrintable(history));
        QVERIFY2(history.contains(QStringLiteral("lumenswap --diagnose")), qPrintable(history));
        QVERIFY2(history.contains(QStringLiteral("Lumenswap")), qPrintable(history));
        stopProgram();
    }

    // Under LANGUAGE=de the host reads the menu, the tool tip and the title in German: the
    // interface file's texts and those the program sets as it runs.
    void menuInTheSessionsLanguage() {
        m_connection.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        m_connection.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        m_watcher.forget();
        showWatcher(&m_watcher);
        QVERIFY(keyfileScheme() != QLatin1String("'prefer-dark'"));
        startProgram(QStringLiteral("GNOME"), false, QStringLiteral("de_DE.UTF-8"));
        QTRY_COMPARE_WITH_TIMEOUT(m_watcher.items().size(), 1, 20000);
        m_menuPath = qvariant_cast<QDBusObjectPath>(itemProperty("Menu")).path();
        QVERIFY(!m_menuPath.isEmpty());
        QStringList labels;
        for (const DBusMenuEntry& entry : layout().children) {
            labels << (entry.properties.value(QStringLiteral("type")) == QStringLiteral("separator")
                           ? QStringLiteral("-")
                           : entry.properties.value(QStringLiteral("label")).toString());
        }
        QCOMPARE(labels, (QStringList{"Erscheinungsbild wechseln", "-", "Beim Anmelden starten",
                                      "Nicht beim Anmelden starten", "-", "Einstellungen …",
                                      "Über Lumenswap", "Nach Aktualisierungen suchen …", "-",
                                      "Lumenswap beenden"}));
        QTRY_COMPARE_WITH_TIMEOUT(toolTip(),
                                  QStringLiteral("Heller Stil|Klicken für das Menü: "
                                                 "Erscheinungsbild wechseln wechselt zu dunkel"),
                                  10000);
        // The product's name is not translated.
        QCOMPARE(itemProperty("Title").toString(), QStringLiteral("Lumenswap"));
        stopProgram();
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestStatusNotifier)
#include "tst_statusnotifier.moc"
