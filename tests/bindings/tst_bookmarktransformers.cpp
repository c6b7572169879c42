/*
 * Checks the two value transformers that turn bookmark data into a file's path or its name, both
 * when fetched by registered name and when constructed directly. The test functions share one file
 * on disk and its bookmark, made in initTestCase(). Qt Test runs them in the order they are
 * declared, and the last one renames and then deletes that file, so a test that needs the file
 * must stand before it.
 */
#include <QCoreApplication>
#include <QtTest>

#include "bindings/ValueTransformers.h"
#include "platform/storage/SecurityScope.h"
#include "startup/MVBookmark.h"
#include "support/TestEnvironment.h"

class TestBookmarkTransformers : public QObject {
    Q_OBJECT
    QString m_path;
    QByteArray m_bookmark;

    // True picks the path transformer, false the name transformer.
    static std::shared_ptr<ValueTransformer> byName(bool path) {
        return ValueTransformer::valueTransformerForName(
            path ? QStringLiteral("MVPathFromBookmark") : QStringLiteral("MVNameFromBookmark"));
    }

private Q_SLOTS:
    // A failure here keeps the other test functions from running, so they can rely on the file and
    // a non-empty bookmark. The file's content stays empty, as only its place matters.
    void initTestCase() {
        m_path = QDir::homePath() + QStringLiteral("/Letters/to Anna.txt");
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        m_bookmark = MVBookmark::bookmarkForURL_RW(QUrl::fromLocalFile(m_path));
        QVERIFY(!m_bookmark.isEmpty());
    }

    void madeByName() {
        for (bool path : {true, false}) {
            const auto transformer = byName(path);
            QVERIFY(transformer);
            // Comparing shared pointers compares addresses, so a second lookup must return the
            // same instance.
            QCOMPARE(transformer, byName(path));
            QCOMPARE(transformer->transformedValueClass(), int(QMetaType::QString));
            QVERIFY(!transformer->allowsReverseTransformation());
        }
        QVERIFY(std::dynamic_pointer_cast<MVPathFromBookmark>(byName(true)));
        QVERIFY(std::dynamic_pointer_cast<MVNameFromBookmark>(byName(false)));
    }

    void transforms_data() {
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("path");
        QTest::addColumn<QVariant>("name");
        const QString path = QDir::homePath() + QStringLiteral("/Letters/to Anna.txt");
        const QByteArray bookmark = MVBookmark::bookmarkForURL_RW(QUrl::fromLocalFile(path));
        // Nil input gives a valid, empty string, while input that cannot be resolved gives an
        // invalid QVariant. The rows below keep these two answers apart.
        QTest::newRow("nil gives the empty string")
            << QVariant() << QVariant(QStringLiteral("")) << QVariant(QStringLiteral(""));
        QTest::newRow("bookmark") << QVariant(bookmark) << QVariant(path)
                                  << QVariant(QStringLiteral("to Anna.txt"));
        QTest::newRow("empty data") << QVariant(QByteArray("")) << QVariant() << QVariant();
        // Only the first 40 bytes of a real bookmark are passed on.
        QTest::newRow("damaged data") << QVariant(bookmark.left(40)) << QVariant() << QVariant();
        // The path is a string, not a byte array, so it is refused although it names an existing
        // file.
        QTest::newRow("not data") << QVariant(path) << QVariant() << QVariant();
    }
    void transforms() {
        QFETCH(QVariant, input);
        QFETCH(QVariant, path);
        QFETCH(QVariant, name);
        const QVariant gotPath = MVPathFromBookmark().transformedValue(input);
        const QVariant gotName = MVNameFromBookmark().transformedValue(input);
        QCOMPARE(gotPath, path);
        QCOMPARE(gotName, name);
        // An empty and a null string compare equal, so the nil row needs this extra check.
        if (path.isValid()) {
            QVERIFY(!gotPath.toString().isNull());
        }
    }

    // A stale bookmark shows where the file is now; it is neither renewed nor opened.
    void staleBookmarkShowsTheNewPlace() {
        const QString renamed = QFileInfo(m_path).absolutePath() + QStringLiteral("/to Ben.txt");
        QVERIFY(QFile::rename(m_path, renamed));
        const QByteArray before = m_bookmark;
        // The bookmark was made for the old name, yet it resolves to the renamed file.
        QCOMPARE(byName(true)->transformedValue(m_bookmark), QVariant(renamed));
        QCOMPARE(byName(false)->transformedValue(m_bookmark),
                 QVariant(QStringLiteral("to Ben.txt")));
        QCOMPARE(m_bookmark, before);
        // A start count of zero shows that the transformers resolved the bookmark without starting
        // access to the file.
        QCOMPARE(SecurityScope::counts(QUrl::fromLocalFile(renamed)).starts, 0);
        QVERIFY(QFile::remove(renamed));
        // With the file gone, the same bookmark no longer resolves and the result is invalid.
        QCOMPARE(byName(true)->transformedValue(m_bookmark), QVariant());
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestBookmarkTransformers)
#include "tst_bookmarktransformers.moc"
