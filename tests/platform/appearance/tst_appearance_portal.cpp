#include "platform/appearance/PortalAppearance.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <memory>
#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");

// A portal's Settings object on a private bus, answering from its own thread while the
// reader blocks the main one. Without ReadOne it behaves like portals that predate it.
class PortalSettings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    void answer(bool hasReadOne, const QVariant& value) {
        QMutexLocker lock(&m_mutex);
        m_hasReadOne = hasReadOne;
        m_value = value;
    }

public Q_SLOTS:
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key) {
        QMutexLocker lock(&m_mutex);
        if (!m_hasReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        return lookup(nameSpace, key) ? QDBusVariant(m_value) : QDBusVariant();
    }
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        QMutexLocker lock(&m_mutex);
        return lookup(nameSpace, key) ? QDBusVariant(QVariant::fromValue(QDBusVariant(m_value)))
                                      : QDBusVariant();
    }

private:
    bool lookup(const QString& nameSpace, const QString& key) {
        if (nameSpace == QLatin1String("org.freedesktop.appearance") &&
            key == QLatin1String("color-scheme")) {
            return true;
        }
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                       QStringLiteral("Requested setting not found"));
        return false;
    }

    QMutex m_mutex;
    bool m_hasReadOne = true;
    QVariant m_value;
};

}  // namespace

class TestAppearancePortal : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateSessionBus> m_bus;
    QThread m_portalThread;
    PortalSettings* m_portal = nullptr;

private Q_SLOTS:
    void initTestCase() {
        m_bus = std::make_unique<PrivateSessionBus>();
        const QByteArray address = m_bus->address();
        QVERIFY(!address.isEmpty());

        QDBusConnection portal =
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("portal"));
        QVERIFY(portal.isConnected());
        m_portal = new PortalSettings;
        m_portal->moveToThread(&m_portalThread);
        m_portalThread.start();
        QVERIFY(portal.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal,
                                      QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        m_portalThread.quit();
        m_portalThread.wait();
        delete m_portal;
        m_bus.reset();
    }

    void readsColorScheme_data() {
        QTest::addColumn<bool>("portalRuns");
        QTest::addColumn<bool>("hasReadOne");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<std::optional<int>>("expected");
        const std::optional<int> none;
        QTest::newRow("no portal") << false << true << QVariant(1u) << none;
        QTest::newRow("dark") << true << true << QVariant(1u) << std::optional<int>(1);
        QTest::newRow("light") << true << true << QVariant(2u) << std::optional<int>(2);
        QTest::newRow("no preference") << true << true << QVariant(0u) << std::optional<int>(0);
        QTest::newRow("Read only, two variant layers")
            << true << false << QVariant(1u) << std::optional<int>(1);
        QTest::newRow("out of range") << true << true << QVariant(7u) << none;
        QTest::newRow("not a number") << true << true << QVariant(QStringLiteral("1")) << none;
    }
    void readsColorScheme() {
        QFETCH(bool, portalRuns);
        QFETCH(bool, hasReadOne);
        QFETCH(QVariant, value);
        QFETCH(std::optional<int>, expected);
        QDBusConnection portal = QDBusConnection(QStringLiteral("portal"));
        if (portalRuns) {
            QVERIFY(portal.registerService(kPortalService));
        } else {
            portal.unregisterService(kPortalService);
        }
        m_portal->answer(hasReadOne, value);
        QCOMPARE(PortalAppearance::colorScheme(), expected);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestAppearancePortal)
#include "tst_appearance_portal.moc"
