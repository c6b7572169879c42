/*
 * Checks bookmarks against real files: each is taken, the disk or the data is changed, and the
 * resolved URL is compared together with the stale flag. Bookmarks are property lists, so the
 * tests also decode them to look at single fields, or rebuild them with one field changed. Later
 * tests hand resolved URLs to SecurityScope, which counts accesses started and stopped per URL.
 * Its access check is set through a static function and outlives a test, so a replaced check has
 * to be put back.
 */
#include <QCoreApplication>
#include <QtTest>

#include "platform/plist/PropertyList.h"
#include "platform/storage/SecurityScope.h"
#include "startup/MVBookmark.h"
#include "support/TestEnvironment.h"

#include <QRandomGenerator>

#include <unistd.h>

namespace {
// Taking a map lets a row pass a braced list of keys and values. The row with an array as root
// calls writeXml itself, since its root is no map.
QByteArray plist(const QVariantMap& map) {
    return PropertyList::writeXml(map);
}
}  // namespace

class TestBookmark : public QObject {
    Q_OBJECT
    QString m_dir;

    // Creates missing parent folders first, so a relative name such as project/assets/image.png
    // works. QVERIFY returns without a value and cannot be used in a function that returns one,
    // hence qFatal; a short write counts as failure too.
    QString makeFile(const QString& relative, const QByteArray& content = "text") {
        const QString path = m_dir + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }
    static QUrl url(const QString& path) { return QUrl::fromLocalFile(path); }
    // A root that is no dictionary becomes an empty map, on which a check that a key is absent
    // would pass. Compare a field that must be present before relying on such a check.
    QVariantMap fieldsOf(const QByteArray& data) { return PropertyList::read(data).toMap(); }

private Q_SLOTS:
    // Runs before every test and every data row, giving docs1, docs2 and so on. Rows can therefore
    // reuse a name like a.txt without meeting files that an earlier row left behind.
    void init() {
        static int n = 0;
        m_dir = QDir::homePath() + QStringLiteral("/docs%1").arg(++n);
        QVERIFY(QDir().mkpath(m_dir));
    }

    void kinds_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<qlonglong>("options");
        // 6144 is 2048 + 4096, so the two kinds differ in one bit.
        QTest::newRow("read-only") << true << 6144LL;
        QTest::newRow("read-write") << false << 2048LL;
    }
    // Both kinds resolve at the path, then by inode after a rename in the same folder.
    void kinds() {
        QFETCH(bool, readOnly);
        QFETCH(qlonglong, options);
        const QString path = makeFile(QStringLiteral("report.txt"));
        const QByteArray data = readOnly ? MVBookmark::bookmarkForURL_RO(url(path))
                                         : MVBookmark::bookmarkForURL_RW(url(path));
        QVERIFY(!data.isEmpty());
        QCOMPARE(fieldsOf(data).value(QStringLiteral("Options")).toLongLong(), options);
        // Only bookmarks made relative to a document carry this key; documentRelativePairs()
        // checks the other side.
        QVERIFY(!fieldsOf(data).contains(QStringLiteral("RelativePath")));

        // Starts as true so that the check below proves the call wrote false, instead of leaving
        // the flag alone.
        bool stale = true;
        QCOMPARE(MVBookmark::urlForBookmark(data, &stale), url(path));
        QVERIFY(!stale);

        const QString renamed = m_dir + QStringLiteral("/report final.txt");
        QVERIFY(QFile::rename(path, renamed));
        QCOMPARE(MVBookmark::urlForBookmark(data, &stale), url(renamed));
        QVERIFY(stale);
        // The file is still renamed, so this call also meets the stale case, where it has a flag
        // to report but no pointer to write it through.
        QVERIFY(MVBookmark::urlForBookmark(data, nullptr).isValid());  // no flag wanted
    }

    // A file saved by replacing it is still found at its path; the recorded identity is old.
    void replacedAtPathIsStale() {
        const QString path = makeFile(QStringLiteral("a.txt"));
        const QByteArray data = MVBookmark::bookmarkForURL_RW(url(path));
        // The replacement is created while the original still exists, so the two cannot share an
        // inode. Removing the original first could let the file system hand the same number out
        // again.
        const QString saved = makeFile(QStringLiteral("a.txt.new"), "new");
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(saved, path));
        bool stale = false;
        QCOMPARE(MVBookmark::urlForBookmark(data, &stale), url(path));
        QVERIFY(stale);
    }

    // A folder is followed through a rename in its parent just as a file is.
    void folders() {
        QVERIFY(QDir(m_dir).mkdir(QStringLiteral("sub")));
        const QByteArray data = MVBookmark::bookmarkForURL_RW(url(m_dir + QStringLiteral("/sub")));
        QVERIFY(QDir(m_dir).rename(QStringLiteral("sub"), QStringLiteral("renamed")));
        bool stale = false;
        QCOMPARE(MVBookmark::urlForBookmark(data, &stale), url(m_dir + QStringLiteral("/renamed")));
        QVERIFY(stale);
    }

    void lostFiles_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("moved to another folder") << "moved";
    }
    void lostFiles() {
        QFETCH(QString, how);
        const QString path = makeFile(QStringLiteral("a.txt"));
        const QByteArray data = MVBookmark::bookmarkForURL_RW(url(path));
        if (how == QStringLiteral("deleted")) {
            QVERIFY(QFile::remove(path));
        } else {
            // A move within one file system keeps the inode, so the file could be recognised if it
            // were met. It still counts as lost because it left the folder it was recorded in.
            QVERIFY(QDir().mkpath(m_dir + QStringLiteral("/elsewhere")));
            QVERIFY(QFile::rename(path, m_dir + QStringLiteral("/elsewhere/a.txt")));
        }
        // Failure must reset the flag as well: a caller that sees an empty URL must not also be
        // told that the bookmark is stale.
        bool stale = true;
        QVERIFY(MVBookmark::urlForBookmark(data, &stale).isEmpty());
        QVERIFY(!stale);
    }

    void noBookmark_data() {
        QTest::addColumn<QUrl>("fileUrl");
        QTest::newRow("file does not exist") << QUrl::fromLocalFile(QDir::homePath() + "/none.txt");
        QTest::newRow("nil URL") << QUrl();
        QTest::newRow("web URL") << QUrl(QStringLiteral("https://example.com/a.txt"));
        // QUrl regards this as a local file because of its scheme, so a test of the scheme alone
        // would let it through; the path is relative.
        QTest::newRow("relative file URL") << QUrl(QStringLiteral("file:a.txt"));
    }
    void noBookmark() {
        QFETCH(QUrl, fileUrl);
        for (const QByteArray& data :
             {MVBookmark::bookmarkForURL_RW(fileUrl), MVBookmark::bookmarkForURL_RO(fileUrl)}) {
            QVERIFY(data.isNull());  // nil, not empty data
        }
    }

    void documentRelativePairs() {
        const QString doc = makeFile(QStringLiteral("project/main.doc"));
        const QString asset = makeFile(QStringLiteral("project/assets/image.png"));
        // The recorded location is relative to the folder that holds the document:
        // project/assets/image.png seen from project/main.doc gives assets/image.png.
        const QByteArray ro = MVBookmark::docBookmarkForURL_RO(url(asset), url(doc));
        const QByteArray rw = MVBookmark::docBookmarkForURL_RW(url(asset), url(doc));
        QVERIFY(!ro.isEmpty() && !rw.isEmpty());
        QVariantMap roFields = fieldsOf(ro);
        QVariantMap rwFields = fieldsOf(rw);
        QCOMPARE(roFields.value(QStringLiteral("Options")).toLongLong(), 6144LL);
        QCOMPARE(rwFields.value(QStringLiteral("Options")).toLongLong(), 2048LL);
        QCOMPARE(roFields.value(QStringLiteral("RelativePath")).toString(),
                 QStringLiteral("assets/image.png"));
        roFields.remove(QStringLiteral("Options"));
        rwFields.remove(QStringLiteral("Options"));
        QCOMPARE(roFields, rwFields);  // they differ in the read-only option alone

        bool stale = true;
        QCOMPARE(MVBookmark::urlForDocBookmark(rw, url(doc), &stale), url(asset));
        QVERIFY(!stale);
        // The scope belongs to the document: not without it.
        QVERIFY(MVBookmark::urlForBookmark(rw, &stale).isEmpty());
        QVERIFY(MVBookmark::urlForDocBookmark(rw, QUrl(), &stale).isEmpty());
        QVERIFY(MVBookmark::docBookmarkForURL_RW(url(asset), QUrl()).isNull());
        // The document has to exist when the bookmark is made; a well-formed URL to it is not
        // enough.
        QVERIFY(MVBookmark::docBookmarkForURL_RW(url(asset), url(m_dir + "/no.doc")).isNull());

        // The project folder moved with the document: found through the document.
        QVERIFY(QDir(m_dir).rename(QStringLiteral("project"), QStringLiteral("moved")));
        const QString movedDoc = m_dir + QStringLiteral("/moved/main.doc");
        QCOMPARE(MVBookmark::urlForDocBookmark(ro, url(movedDoc), &stale),
                 url(m_dir + QStringLiteral("/moved/assets/image.png")));
        // The relative location still fits the moved document, so nothing is stale, although the
        // absolute path of the asset has changed.
        QVERIFY(!stale);
    }

    void damagedData_data() {
        // Qt Test calls the data function before init() has run for its rows, so m_dir is not
        // ready here and the file goes directly into the home folder.
        const QString path = QDir::homePath() + QStringLiteral("/damaged.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray good = MVBookmark::bookmarkForURL_RW(url(path));
        QVERIFY(!good.isEmpty());
        const QVariantMap fields = fieldsOf(good);
        // Copies the valid fields and changes one of them, or removes it when the value is an
        // invalid QVariant, which is what {} gives. Each row built this way is wrong in a single
        // field.
        const auto with = [&](const QString& key, const QVariant& value) {
            QVariantMap changed = fields;
            if (value.isValid()) {
                changed.insert(key, value);
            } else {
                changed.remove(key);
            }
            return plist(changed);
        };
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("nil") << QByteArray();
        // The length is passed because the first byte is zero: 3 control bytes and 7 letters make
        // 10. Without it the array would end before its first byte.
        QTest::newRow("garbage") << QByteArray("\x00\x01\x02garbage", 10);
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("binary header only") << QByteArray("bplist00");
        QTest::newRow("foreign list") << plist({{QStringLiteral("Path"), path}});
        QTest::newRow("array root") << PropertyList::writeXml(QVariantList{path});
        QTest::newRow("other version") << with("LumenswapBookmark", 2LL);
        QTest::newRow("version as string") << with("LumenswapBookmark", QStringLiteral("1"));
        QTest::newRow("no path") << with("Path", {});
        QTest::newRow("path not a string") << with("Path", 5LL);
        QTest::newRow("relative path") << with("Path", QStringLiteral("damaged.txt"));
        // Cleaned, this path names the existing damaged.txt, yet it has to be refused as stored.
        QTest::newRow("unclean path") << with("Path", QDir::homePath() + "/x/../damaged.txt");
        QTest::newRow("empty path") << with("Path", QStringLiteral(""));
        QTest::newRow("negative inode") << with("Inode", -1LL);
        QTest::newRow("inode as data") << with("Inode", QByteArray("1"));
        QTest::newRow("no device") << with("Device", {});
        QTest::newRow("unknown options") << with("Options", 1024LL);
        // Equal in value to the valid 2048, so only the stored type is wrong.
        QTest::newRow("options as real") << with("Options", 2048.0);
        QTest::newRow("relative location absolute") << with("RelativePath", path);
        QTest::newRow("relative location empty") << with("RelativePath", QStringLiteral(""));
        QTest::newRow("relative location a list") << with("RelativePath", QVariantList{});
        // XML allows whitespace after the root element, so only the size is wrong here.
        QTest::newRow("oversized") << good + QByteArray(20000, ' ');
    }
    void damagedData() {
        QFETCH(QByteArray, data);
        bool stale = true;
        QVERIFY(MVBookmark::urlForBookmark(data, &stale).isEmpty());
        QVERIFY(!stale);
        // The document given here exists, so the refusal has to come from the data and not from a
        // missing document.
        QVERIFY(MVBookmark::urlForDocBookmark(data, url(QDir::homePath() + "/damaged.txt"), &stale)
                    .isEmpty());
    }

    // Whatever the settings file holds: never a crash, and only files that exist.
    void randomAndMutatedData() {
        const QString path = makeFile(QStringLiteral("target.txt"));
        const QByteArray good = MVBookmark::bookmarkForURL_RW(url(path));
        // A fixed seed repeats the same inputs on every run, so a failure can be reproduced.
        QRandomGenerator random(20240611);
        for (int i = 0; i < 3000; ++i) {
            QByteArray data;
            // One input in three, 1000 of the 3000, is pure noise of 0 to 299 bytes. The rest are
            // the valid bookmark with 1 to 4 edits, which get further into the parser than noise
            // does.
            if (i % 3 == 0) {
                data.resize(random.bounded(300));
                for (char& c : data) {
                    c = char(random.bounded(256));
                }
            } else {
                data = good;
                const int edits = 1 + random.bounded(4);
                // bounded() needs a positive limit, hence the stop once the data is empty.
                for (int e = 0; e < edits && !data.isEmpty(); ++e) {
                    const int at = random.bounded(int(data.size()));
                    switch (random.bounded(3)) {
                        case 0:
                            data[at] = char(random.bounded(256));
                            break;
                        case 1:
                            data.remove(at, random.bounded(8) + 1);
                            break;
                        default:
                            data.insert(at, "<dict>");
                    }
                }
            }
            bool stale = false;
            const QUrl resolved = MVBookmark::urlForBookmark(data, &stale);
            if (!resolved.isEmpty()) {
                // An edit may leave a readable bookmark whose path differs from the original, so
                // existence is asked for and not equality with the target.
                QVERIFY2(QFileInfo::exists(resolved.toLocalFile()),
                         qPrintable(resolved.toString()));
            }
        }
    }

    void accessIsCheckedAndCounted() {
        const QString path = makeFile(QStringLiteral("scoped.txt"));
        QVERIFY(!SecurityScope::startAccessingSecurityScopedResource(url(path)));  // no scope yet
        // Resolving the bookmark is what brings the scope: the plain URL of the same file was
        // refused just above.
        const QUrl resolved =
            MVBookmark::urlForBookmark(MVBookmark::bookmarkForURL_RW(url(path)), nullptr);
        QVERIFY(SecurityScope::startAccessingSecurityScopedResource(resolved));
        QVERIFY(SecurityScope::startAccessingSecurityScopedResource(resolved));
        SecurityScope::stopAccessingSecurityScopedResource(resolved);
        SecurityScope::stopAccessingSecurityScopedResource(resolved);
        SecurityScope::stopAccessingSecurityScopedResource(resolved);  // one too many: ignored
        // Three stops were called but two are counted, so starts minus stops never falls below
        // zero here.
        QCOMPARE(SecurityScope::counts(resolved).starts, 2);
        QCOMPARE(SecurityScope::counts(resolved).stops, 2);

        // Removed after resolving: refused (whoever runs the test, root included).
        QVERIFY(QFile::remove(path));
        QVERIFY(!SecurityScope::startAccessingSecurityScopedResource(resolved));
        QCOMPARE(SecurityScope::counts(resolved).starts, 2);
        QVERIFY(!SecurityScope::startAccessingSecurityScopedResource(QUrl("https://example.com/")));
    }

    void accessFollowsTheKind_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only asks read") << true;
        QTest::newRow("read-write asks write") << false;
    }
    void accessFollowsTheKind() {
        QFETCH(bool, readOnly);
        const QString path =
            makeFile(readOnly ? QStringLiteral("ro.txt") : QStringLiteral("rw.txt"));
        const QByteArray data = readOnly ? MVBookmark::bookmarkForURL_RO(url(path))
                                         : MVBookmark::bookmarkForURL_RW(url(path));
        const QUrl resolved = MVBookmark::urlForBookmark(data, nullptr);
        QList<bool> asked;
        // Grants reading and refuses writing for this one path, and records which of the two was
        // asked. A read-only bookmark therefore starts and a read-write one does not, which is why
        // the result is compared with readOnly.
        SecurityScope::setAccessCheckForTesting([&](const QString& checked, bool write) {
            asked.append(write);
            return checked == path && !write;  // this user may read, not write
        });
        QCOMPARE(SecurityScope::startAccessingSecurityScopedResource(resolved), readOnly);
        SecurityScope::setAccessCheckForTesting({});
        // One entry: the check is asked once per start, with write false for read-only and true
        // for read-write.
        QCOMPARE(asked, QList<bool>{!readOnly});
        if (readOnly) {
            SecurityScope::stopAccessingSecurityScopedResource(resolved);
        }
    }

    // The real access(2) check; root may read and write anything, so this needs a user.
    void permissionsRefuseAccess() {
        if (geteuid() == 0) {
            QSKIP("root is granted every access");
        }
        const QString path = makeFile(QStringLiteral("locked.txt"));
        const QUrl ro =
            MVBookmark::urlForBookmark(MVBookmark::bookmarkForURL_RO(url(path)), nullptr);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QVERIFY(SecurityScope::startAccessingSecurityScopedResource(ro));
        SecurityScope::stopAccessingSecurityScopedResource(ro);
        // Taking and resolving a read-write bookmark still works for a file that cannot be
        // written; the refusal comes when access is started.
        const QUrl rw =
            MVBookmark::urlForBookmark(MVBookmark::bookmarkForURL_RW(url(path)), nullptr);
        QVERIFY(!SecurityScope::startAccessingSecurityScopedResource(rw));
        QVERIFY(QFile::setPermissions(path, {}));
        QVERIFY(!SecurityScope::startAccessingSecurityScopedResource(ro));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a source file.
LUMENSWAP_TEST_GUILESS_MAIN(TestBookmark)
#include "tst_bookmark.moc"
