#include <QApplication>
#include <QtTest>

#include "platform/desktop/Workspace.h"
#include "support/OpenedUrls.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QProcess>

#include <memory>

namespace {
// Stands in for the desktop's file manager on a private session bus.
class FileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown;
    QStringList startupIds;
public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId) {
        shown.append(uris);
        startupIds.append(startupId);
    }
};

}  // namespace

// Revealing through the file manager on a real (private) session bus, and the fallback
// when no file manager answers there.
class TestReveal : public QObject {
    Q_OBJECT
    std::unique_ptr<PrivateSessionBus> m_bus;
    FileManager m_manager;
    OpenedUrls m_catcher;
    QString m_file;

private Q_SLOTS:
    void initTestCase() {
        m_bus = std::make_unique<PrivateSessionBus>();  // the session bus is made on first use
        QVERIFY(!m_bus->address().isEmpty());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        m_file = QDir::homePath() + QStringLiteral("/Reports/q1 #2.txt");
        QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    void cleanupTestCase() { m_bus.reset(); }

    void fallsBackWithoutAFileManager() {
        QVERIFY(Workspace::selectFile(m_file));
        QTRY_COMPARE(m_catcher.urls,
                     QList<QUrl>{QUrl::fromLocalFile(QFileInfo(m_file).absolutePath())});
        QVERIFY(m_manager.shown.isEmpty());
    }

    void showsTheItemInTheFileManager() {
        m_catcher.urls.clear();
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &m_manager,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QVERIFY(Workspace::selectFile(m_file));
        QTRY_COMPARE(m_manager.shown.size(), 1);
        QCOMPARE(m_manager.shown.first(),
                 QStringList{QUrl::fromLocalFile(m_file).toString(QUrl::FullyEncoded)});
        QCOMPARE(m_manager.startupIds.first(), QString(""));
        QCoreApplication::processEvents();
        QVERIFY(m_catcher.urls.isEmpty());
    }

    void nothingToReveal() {
        QVERIFY(!Workspace::selectFile(QDir::homePath() + QStringLiteral("/missing.txt")));
        QVERIFY(!Workspace::selectFile(QString()));
    }
};

LUMENSWAP_TEST_MAIN(TestReveal)
#include "tst_reveal.moc"
