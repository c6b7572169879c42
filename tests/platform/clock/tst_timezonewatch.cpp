#include "platform/clock/TimeZoneWatch.h"
#include "StandInSystemBus.h"
#include "support/TestEnvironment.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

enum class LinkChange {
    RenamedOver,     // a new link made beside it and renamed over it (timedatectl, ln -sfT + mv)
    RemovedAndMade,  // removed, then a new one made (ln -sf)
    Removed,
    RewrittenInPlace,  // a copy of the zone's file, written over (systems that copy, not link)
    OtherFile,         // another file in the folder, made and written
    LongerName,        // a file whose name starts with the link's
};

}  // namespace

Q_DECLARE_METATYPE(LinkChange)

// The time-zone watch: timedated's property on a private bus of system type, and the localtime
// link in a folder of the test's own.
class TestTimeZoneWatch : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInSystemBus> m_bus;
    std::unique_ptr<QTemporaryDir> m_folder;

    QString linkPath() const { return m_folder->filePath(QStringLiteral("localtime")); }

    static void propertiesChanged(QDBusConnection from, const QString& interface,
                                  const QVariantMap& changed, const QStringList& invalidated) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/timedate1"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        signal << interface << changed << invalidated;
        QVERIFY(from.send(signal));
    }

    static bool symlinkTo(const char* target, const QString& path) {
        return ::symlink(target, QFile::encodeName(path).constData()) == 0;
    }

    static bool writeFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("TZif2") == 5;
    }

private Q_SLOTS:
    void init() {
        m_bus = std::make_unique<StandInSystemBus>(QStringLiteral("org.freedesktop.timedate1"));
        QVERIFY(m_bus->isConnected());
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QVERIFY(symlinkTo("/usr/share/zoneinfo/Europe/Paris", linkPath()));
    }
    void cleanup() {
        m_bus.reset();
        m_folder.reset();
    }

    void timedatedSaysSo_data() {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QVariantMap>("changed");
        QTest::addColumn<QStringList>("invalidated");
        QTest::addColumn<int>("changes");
        const QString timedate = QStringLiteral("org.freedesktop.timedate1");
        const QVariantMap zone{{QStringLiteral("Timezone"), QStringLiteral("Asia/Tokyo")}};
        QTest::newRow("Timezone changed") << timedate << zone << QStringList() << 1;
        QTest::newRow("Timezone invalidated")
            << timedate << QVariantMap() << QStringList{QStringLiteral("Timezone")} << 1;
        QTest::newRow("Timezone among others")
            << timedate
            << QVariantMap{{QStringLiteral("LocalRTC"), false},
                           {QStringLiteral("Timezone"), QStringLiteral("UTC")}}
            << QStringList{QStringLiteral("NTP")} << 1;
        QTest::newRow("another property") << timedate << QVariantMap{{QStringLiteral("NTP"), true}}
                                          << QStringList{QStringLiteral("TimeUSec")} << 0;
        QTest::newRow("Timezone of another interface")
            << QStringLiteral("org.freedesktop.DBus.Peer") << zone << QStringList() << 0;
    }
    void timedatedSaysSo() {
        QFETCH(QString, interface);
        QFETCH(QVariantMap, changed);
        QFETCH(QStringList, invalidated);
        QFETCH(int, changes);
        // timedated starts when asked and leaves when idle: the watch is there before it.
        TimeZoneWatch watch(m_bus->watcher(), linkPath());
        QSignalSpy spy(&watch, &TimeZoneWatch::changed);
        m_bus->deliver(m_bus->watcher());
        QVERIFY(m_bus->claimName());

        propertiesChanged(m_bus->service(), interface, changed, invalidated);
        m_bus->deliver(m_bus->service());
        QCOMPARE(spy.count(), changes);
    }

    void aSenderWithoutTheNameIsNotTimedated() {
        QVERIFY(m_bus->claimName());
        TimeZoneWatch watch(m_bus->watcher(), linkPath());
        QSignalSpy spy(&watch, &TimeZoneWatch::changed);
        m_bus->deliver(m_bus->watcher());
        const QVariantMap zone{{QStringLiteral("Timezone"), QStringLiteral("Asia/Tokyo")}};

        propertiesChanged(m_bus->impostor(), QStringLiteral("org.freedesktop.timedate1"), zone, {});
        m_bus->deliver(m_bus->impostor());
        QCOMPARE(spy.count(), 0);

        // Two signals handled together make one change.
        propertiesChanged(m_bus->service(), QStringLiteral("org.freedesktop.timedate1"), zone, {});
        propertiesChanged(m_bus->service(), QStringLiteral("org.freedesktop.timedate1"), zone, {});
        m_bus->deliver(m_bus->service());
        QCOMPARE(spy.count(), 1);
    }

    void theLinkChanges_data() {
        QTest::addColumn<LinkChange>("change");
        QTest::addColumn<int>("changes");
        QTest::newRow("renamed over") << LinkChange::RenamedOver << 1;
        QTest::newRow("removed and made again") << LinkChange::RemovedAndMade << 1;
        QTest::newRow("removed") << LinkChange::Removed << 1;
        QTest::newRow("a copy rewritten in place") << LinkChange::RewrittenInPlace << 1;
        QTest::newRow("another file") << LinkChange::OtherFile << 0;
        QTest::newRow("a longer name") << LinkChange::LongerName << 0;
    }
    void theLinkChanges() {
        QFETCH(LinkChange, change);
        QFETCH(int, changes);
        if (change == LinkChange::RewrittenInPlace) {
            QVERIFY(QFile::remove(linkPath()));
            QVERIFY(writeFile(linkPath()));
        }
        TimeZoneWatch watch(m_bus->watcher(), linkPath());
        QSignalSpy spy(&watch, &TimeZoneWatch::changed);
        StandInSystemBus::settle();

        const QByteArray link = QFile::encodeName(linkPath());
        const QString beside = m_folder->filePath(QStringLiteral(".localtime.new"));
        switch (change) {
            case LinkChange::RenamedOver:
                QVERIFY(symlinkTo("/usr/share/zoneinfo/Asia/Tokyo", beside));
                QCOMPARE(::rename(QFile::encodeName(beside).constData(), link.constData()), 0);
                break;
            case LinkChange::RemovedAndMade:
                QCOMPARE(::unlink(link.constData()), 0);
                QVERIFY(symlinkTo("/usr/share/zoneinfo/Asia/Tokyo", linkPath()));
                break;
            case LinkChange::Removed:
                QCOMPARE(::unlink(link.constData()), 0);
                break;
            case LinkChange::RewrittenInPlace:
                QVERIFY(writeFile(linkPath()));
                break;
            case LinkChange::OtherFile:
                QVERIFY(writeFile(m_folder->filePath(QStringLiteral("adjtime"))));
                QVERIFY(symlinkTo("/usr/share/zoneinfo/Asia/Tokyo", beside));
                QVERIFY(QFile::rename(beside, m_folder->filePath(QStringLiteral("timezone"))));
                break;
            case LinkChange::LongerName:
                QVERIFY(writeFile(linkPath() + QStringLiteral(".bak")));
                break;
        }
        // The kernel queued the folder's events before the calls above returned.
        StandInSystemBus::settle();
        QCOMPARE(spy.count(), changes);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestTimeZoneWatch)
#include "tst_timezonewatch.moc"
