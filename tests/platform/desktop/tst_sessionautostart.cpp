#include "platform/desktop/SessionAutostart.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

Q_DECLARE_METATYPE(SessionAutostart::Systemd)

namespace {

const QString kUnitPath =
    QStringLiteral("/org/freedesktop/systemd1/unit/xdg_2ddesktop_2dautostart_2etarget");

// What the test's user manager answers: how its autostart target stands ("" when it is not
// loaded), or no answer at all.
struct Answers {
    std::atomic<int> state{0};
    std::atomic<bool> mute{false};
};
const char* const kStates[] = {"",         "active", "activating",  "reloading",
                               "inactive", "failed", "deactivating"};

// systemd's user manager as its D-Bus interface documents it, as far as the question needs:
// Manager.GetUnit and a unit's ActiveState. The real manager cannot be run inside a test.
class Manager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
public:
    explicit Manager(const Answers& answers) : m_answers(answers) {}

public Q_SLOTS:
    QDBusObjectPath GetUnit(const QString& name) {
        if (m_answers.mute) {
            setDelayedReply(true);  // and never replied to
            return {};
        }
        if (name != QLatin1String("xdg-desktop-autostart.target") || !*kStates[m_answers.state]) {
            sendErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"),
                           QStringLiteral("Unit %1 not loaded.").arg(name));
            return {};
        }
        return QDBusObjectPath(kUnitPath);
    }

private:
    const Answers& m_answers;
};

class Unit : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Unit")
    Q_PROPERTY(QString ActiveState READ activeState)
public:
    explicit Unit(const Answers& answers) : m_answers(answers) {}
    QString activeState() const { return QLatin1String(kStates[m_answers.state]); }

private:
    const Answers& m_answers;
};

}  // namespace

// Who runs autostart entries: the desktops that do it themselves, and systemd's user manager
// asked on the session bus about its xdg-desktop-autostart.target (the test's own manager, in a
// thread of its own, answers on a private bus).
class TestSessionAutostart : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;
    QThread m_thread;
    Answers m_answers;
    Manager m_manager{m_answers};
    Unit m_unit{m_answers};
    QDBusConnection m_systemd{QString()};

private Q_SLOTS:
    void initTestCase() {
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        m_manager.moveToThread(&m_thread);
        m_unit.moveToThread(&m_thread);
        m_thread.start();
        m_systemd = QDBusConnection::connectToBus(QString::fromUtf8(m_bus->address()),
                                                  QStringLiteral("systemd"));
        QVERIFY(m_systemd.isConnected());
        QVERIFY(m_systemd.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &m_manager,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(m_systemd.registerObject(kUnitPath, &m_unit, QDBusConnection::ExportAllProperties));
    }
    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("systemd"));
        m_thread.quit();
        m_thread.wait();
        m_bus.reset();
    }

    void desktopsThatRunEntries_data() {
        QTest::addColumn<QString>("desktops");
        QTest::addColumn<bool>("runs");
        QTest::newRow("GNOME") << "GNOME" << true;
        QTest::newRow("Ubuntu") << "ubuntu:GNOME" << true;
        QTest::newRow("KDE") << "KDE" << true;
        QTest::newRow("Xfce") << "XFCE" << true;
        QTest::newRow("Cinnamon") << "X-Cinnamon" << true;
        QTest::newRow("MATE") << "MATE" << true;
        QTest::newRow("LXQt") << "LXQt" << true;
        QTest::newRow("LXDE") << "LXDE" << true;
        QTest::newRow("Budgie") << "Budgie:GNOME" << true;
        QTest::newRow("Unity") << "Unity" << true;
        QTest::newRow("other case") << "xfce" << true;
        QTest::newRow("empty entries skipped") << "::KDE:" << true;
        QTest::newRow("sway") << "sway" << false;
        QTest::newRow("i3") << "i3" << false;
        QTest::newRow("Hyprland") << "Hyprland" << false;
        QTest::newRow("river") << "river" << false;
        QTest::newRow("none named") << "" << false;
        QTest::newRow("a name inside an entry") << "NotGNOME" << false;
    }
    void desktopsThatRunEntries() {
        QFETCH(QString, desktops);
        QFETCH(bool, runs);
        QCOMPARE(SessionAutostart::desktopRunsEntries(desktops), runs);
    }

    // First, before the test's manager takes its name.
    void noUserManagerOnTheBus() {
        QCOMPARE(SessionAutostart::systemdAutostart(), SessionAutostart::Systemd::Unreachable);
    }

    void autostartTargetAsTheManagerTells_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<SessionAutostart::Systemd>("expected");
        using Systemd = SessionAutostart::Systemd;
        QTest::newRow("not loaded") << 0 << Systemd::Inactive;
        QTest::newRow("active") << 1 << Systemd::Active;
        QTest::newRow("activating") << 2 << Systemd::Active;
        QTest::newRow("reloading") << 3 << Systemd::Active;
        QTest::newRow("inactive") << 4 << Systemd::Inactive;
        QTest::newRow("failed") << 5 << Systemd::Inactive;
        QTest::newRow("deactivating") << 6 << Systemd::Inactive;
    }
    void autostartTargetAsTheManagerTells() {
        QFETCH(int, state);
        QFETCH(SessionAutostart::Systemd, expected);
        QVERIFY(m_systemd.registerService(QStringLiteral("org.freedesktop.systemd1")));
        m_answers.state = state;
        QCOMPARE(SessionAutostart::systemdAutostart(), expected);
    }

    // A manager that takes its name and never answers costs a bounded wait, then counts as
    // none.
    void managerThatDoesNotAnswer() {
        QVERIFY(m_systemd.registerService(QStringLiteral("org.freedesktop.systemd1")));
        m_answers.state = 1;
        m_answers.mute = true;
        QCOMPARE(SessionAutostart::systemdAutostart(), SessionAutostart::Systemd::Unreachable);
        m_answers.mute = false;
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestSessionAutostart)
#include "tst_sessionautostart.moc"
