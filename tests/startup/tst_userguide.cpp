#include <QApplication>
#include <QtTest>

#include "platform/core/Bundle.h"
#include "shell/MVAppDelegateBase.h"
#include "support/OpenedUrls.h"
#include "support/TestEnvironment.h"

#include <QDesktopServices>
#include <QDirIterator>

namespace {
class GuideDelegate : public MVAppDelegateBase {
public:
    GuideDelegate(const QString& name, const QString& releaseName)
        : m_name(name), m_releaseName(releaseName) {}
    QString getUserGuideName() const override { return m_name; }
    QString getUserGuideNameWithThisRelNum() const override { return m_releaseName; }

private:
    QString m_name;
    QString m_releaseName;
};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Every path under the folder with what it holds, to see that nothing changed.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> all;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        all.insert(path, it.fileInfo().isFile() ? contents(path) : QByteArray("<folder>"));
    }
    return all;
}
}  // namespace

class TestUserGuide : public QObject {
    Q_OBJECT
    OpenedUrls m_catcher;
    QString m_data;
    QByteArray m_guide;

private Q_SLOTS:
    void initTestCase() {
        m_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QVERIFY(m_data.startsWith(QDir::homePath()));
        m_guide = contents(
            Bundle::main().pathForResource(QStringLiteral("Guide"), QStringLiteral("pdf")));
        QVERIFY(m_guide.startsWith("%PDF"));
    }
    void init() {
        m_catcher.urls.clear();
        QDir(m_data).removeRecursively();
        // Something else the user keeps in the data folder, which no guide may touch.
        write(m_data + QStringLiteral("/other-app/settings.ini"), "keep");
    }

    void paths() {
        const GuideDelegate delegate(QStringLiteral("Guide"), QStringLiteral("Guide 1.2.1"));
        QCOMPARE(delegate.getUserGuideDirPath(), m_data + QStringLiteral("/Guide"));
        QCOMPARE(delegate.getUserGuideFinalPath(),
                 m_data + QStringLiteral("/Guide/Guide 1.2.1.pdf"));
        const MVAppDelegateBase base;
        QCOMPARE(base.getUserGuideName(), QStringLiteral(""));
        QCOMPARE(base.getUserGuideNameWithThisRelNum(), QStringLiteral(""));
    }

    void firstSecondAndAfterDeletion() {
        GuideDelegate delegate(QStringLiteral("Guide"), QStringLiteral("Guide 1.2.1"));
        const QString folder = delegate.getUserGuideDirPath();
        const QString installed = delegate.getUserGuideFinalPath();
        write(folder + QStringLiteral("/Guide 1.2.0.pdf"), "old release");
        write(folder + QStringLiteral("/.DS_Store"), "finder");
        write(folder + QStringLiteral("/old/notes.txt"), "old folder");
        QVERIFY(
            QFile::link(m_data + QStringLiteral("/other-app"), folder + QStringLiteral("/link")));

        // First opening of the release: copied, everything else but .DS_Store removed.
        delegate.openUserGuide(nullptr);
        QCOMPARE(contents(installed), m_guide);
        QCOMPARE(entries(folder),
                 (QStringList{QStringLiteral(".DS_Store"), QStringLiteral("Guide 1.2.1.pdf")}));
        QCOMPARE(contents(m_data + QStringLiteral("/other-app/settings.ini")), QByteArray("keep"));
        QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl::fromLocalFile(installed)});

        // Second: nothing copied or removed, the copy opened again.
        write(installed, "annotated by the user");
        write(folder + QStringLiteral("/stray.txt"), "stray");
        delegate.openUserGuide(nullptr);
        QCOMPARE(contents(installed), QByteArray("annotated by the user"));
        QVERIFY(QFile::exists(folder + QStringLiteral("/stray.txt")));
        QCOMPARE(m_catcher.urls.size(), 2);

        // The copy deleted: copied again, the rest removed.
        QVERIFY(QFile::remove(installed));
        delegate.openUserGuide(nullptr);
        QCOMPARE(contents(installed), m_guide);
        QCOMPARE(entries(folder),
                 (QStringList{QStringLiteral(".DS_Store"), QStringLiteral("Guide 1.2.1.pdf")}));
        QCOMPARE(m_catcher.urls.size(), 3);
    }

    void folderCreatedWhenMissing() {
        GuideDelegate delegate(QStringLiteral("Guide"), QStringLiteral("Guide 1.2.1"));
        delegate.openUserGuide(nullptr);
        QCOMPARE(entries(delegate.getUserGuideDirPath()),
                 QStringList{QStringLiteral("Guide 1.2.1.pdf")});
        QCOMPARE(m_catcher.urls,
                 QList<QUrl>{QUrl::fromLocalFile(delegate.getUserGuideFinalPath())});
    }

    void nothingTouched_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the base: no guide") << QString();
        QTest::newRow("empty name") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("resource missing") << "Manual";
    }
    void nothingTouched() {
        QFETCH(QString, name);
        write(m_data + QStringLiteral("/Manual/Manual 1.2.0.pdf"), "older copy");
        write(m_data + QStringLiteral("/loose.pdf"), "loose");
        const auto before = snapshot(QFileInfo(m_data).absolutePath());
        std::unique_ptr<MVAppDelegateBase> delegate;
        if (name.isNull()) {
            delegate = std::make_unique<MVAppDelegateBase>();
        } else {
            delegate = std::make_unique<GuideDelegate>(name, name + QStringLiteral(" 1.2.1"));
        }
        delegate->openUserGuide(nullptr);
        QCOMPARE(snapshot(QFileInfo(m_data).absolutePath()), before);
        QVERIFY(m_catcher.urls.isEmpty());
    }
};

LUMENSWAP_TEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
