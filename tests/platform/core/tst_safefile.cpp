#include <QCoreApplication>
#include <QtTest>

#include "platform/core/SafeFile.h"
#include "support/FileAccessAsUser.h"
#include "support/TestEnvironment.h"

#include <csignal>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Status = SafeFile::ReadResult::Status;
Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(SafeFile::Links)

// Stored files under attack: whatever stands at the path, a read never blocks, never grows
// without bound and never takes anything but a regular file; a write never goes through a
// link, and a failed one leaves the old file byte-identical with nothing beside it.
class TestSafeFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_root{QDir::homePath() + QStringLiteral("/safefile-XXXXXX")};
    int m_case = 0;
    QString m_folder;   // the folder the file lives in
    QString m_outside;  // another folder, for links that leave it
    QList<int> m_sockets;

    static constexpr qint64 kMax = 4096;

    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    static QByteArray readPlain(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString kindAt(const QString& path) {
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            return QStringLiteral("none");
        }
        if (S_ISLNK(info.st_mode)) {
            return QStringLiteral("link");
        }
        if (S_ISDIR(info.st_mode)) {
            return QStringLiteral("folder");
        }
        if (S_ISFIFO(info.st_mode)) {
            return QStringLiteral("fifo");
        }
        return S_ISREG(info.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
    }
    QStringList leftovers() const {
        return QDir(m_folder).entryList({QStringLiteral("*.??????")},
                                        QDir::AllEntries | QDir::Hidden | QDir::System);
    }

    // Puts the named kind of thing at path.
    void plant(const QString& kind, const QString& path) {
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("regular file")) {
            writeFile(path, "old content\n");
        } else if (kind == QLatin1String("link to a device")) {
            QVERIFY(::symlink("/dev/zero", native.constData()) == 0);
        } else if (kind == QLatin1String("FIFO")) {
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else if (kind == QLatin1String("socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, native.constData(), sizeof(address.sun_path));
            QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0);
            m_sockets.append(fd);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("too large")) {
            writeFile(path, QByteArray(kMax + 1, 'x'));
        } else if (kind == QLatin1String("link in the folder")) {
            writeFile(m_folder + QStringLiteral("/real"), "linked content\n");
            QVERIFY(::symlink("real", native.constData()) == 0);
        } else if (kind == QLatin1String("link out of the folder")) {
            writeFile(m_outside + QStringLiteral("/precious"), "linked content\n");
            QVERIFY(QFile::link(m_outside + QStringLiteral("/precious"), path));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(m_outside + QStringLiteral("/absent"), path));
        } else if (kind == QLatin1String("unreadable")) {
            writeFile(path, "secret\n");
            QVERIFY(::chmod(native.constData(), 0) == 0);
        } else {
            QCOMPARE(kind, QStringLiteral("nothing"));
        }
    }

private Q_SLOTS:
    void init() {
        m_folder = m_root.filePath(QStringLiteral("case%1/store").arg(++m_case));
        m_outside = m_root.filePath(QStringLiteral("case%1/outside").arg(m_case));
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QDir().mkpath(m_outside));
    }
    void cleanup() {
        for (int fd : std::as_const(m_sockets)) {
            ::close(fd);
        }
        m_sockets.clear();
    }

    void reads_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<SafeFile::Links>("links");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("reason");
        const auto follow = SafeFile::Links::Follow;
        const auto refuse = SafeFile::Links::Refuse;
        QTest::newRow("regular file") << "regular file" << refuse << Status::Ok << "";
        QTest::newRow("nothing there") << "nothing" << refuse << Status::Missing << "";
        QTest::newRow("link to /dev/zero, followed")
            << "link to a device" << follow << Status::Refused << "is a device";
        QTest::newRow("link to /dev/zero, refused")
            << "link to a device" << refuse << Status::Refused << "is a symbolic link";
        QTest::newRow("FIFO") << "FIFO" << follow << Status::Refused << "is a FIFO";
        QTest::newRow("socket") << "socket" << follow << Status::Refused << "is a socket";
        QTest::newRow("folder") << "folder" << follow << Status::Refused << "is a folder";
        QTest::newRow("too large") << "too large" << follow << Status::Refused << "larger than";
        QTest::newRow("link in the folder, followed")
            << "link in the folder" << follow << Status::Ok << "";
        QTest::newRow("link in the folder, refused")
            << "link in the folder" << refuse << Status::Refused << "symbolic link";
        QTest::newRow("link out of the folder, followed")
            << "link out of the folder" << follow << Status::Ok << "";
        QTest::newRow("link out of the folder, refused")
            << "link out of the folder" << refuse << Status::Refused << "symbolic link";
        QTest::newRow("dangling link, followed")
            << "dangling link" << follow << Status::Missing << "";
        QTest::newRow("dangling link, refused")
            << "dangling link" << refuse << Status::Refused << "symbolic link";
        QTest::newRow("unreadable")
            << "unreadable" << follow << Status::Failed << "Permission denied";
    }
    void reads() {
        QFETCH(QString, kind);
        QFETCH(SafeFile::Links, links);
        QFETCH(Status, status);
        QFETCH(QString, reason);
        const QString path = m_folder + QStringLiteral("/settings.plist");
        plant(kind, path);

        FileAccessAsUser asUser;
        const SafeFile::ReadResult read = SafeFile::readRegularFile(path, kMax, links);
        QCOMPARE(read.status, status);
        QVERIFY2(read.reason.contains(reason), qPrintable(read.reason));
        if (status == Status::Ok) {
            QVERIFY(read.reason.isEmpty());
            QCOMPARE(read.data, readPlain(path));
        } else {
            QVERIFY(read.data.isEmpty());
        }
    }

    void aFileThatGrowsPastTheBoundIsRefused() {
        // /proc files say they are empty and then give more: the bound holds while reading.
        const SafeFile::ReadResult read =
            SafeFile::readRegularFile(QStringLiteral("/proc/self/maps"), 16);
        QCOMPARE(read.status, Status::Refused);
        QVERIFY(read.data.isEmpty());
    }

    void writes_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing there") << "nothing" << true << "";
        QTest::newRow("regular file") << "regular file" << true << "";
        QTest::newRow("link in the folder") << "link in the folder" << false << "symbolic link";
        QTest::newRow("link out of the folder")
            << "link out of the folder" << false << "symbolic link to ";
        QTest::newRow("dangling link") << "dangling link" << false << "symbolic link";
        QTest::newRow("link to a device") << "link to a device" << false << "symbolic link";
        QTest::newRow("folder") << "folder" << false << "is a folder";
        QTest::newRow("FIFO") << "FIFO" << false << "is a FIFO";
    }
    void writes() {
        QFETCH(QString, kind);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        const QString path = m_folder + QStringLiteral("/entry.desktop");
        plant(kind, path);
        const QString kindBefore = kindAt(path);
        const QByteArray linked = readPlain(m_outside + QStringLiteral("/precious")) +
                                  readPlain(m_folder + QStringLiteral("/real"));

        const SafeFile::WriteResult result =
            SafeFile::writeFileAtomically(path, "new content\n", 0640);
        QCOMPARE(result.ok, written);
        QVERIFY2(result.reason.contains(reason), qPrintable(result.reason));
        if (written) {
            QCOMPARE(kindAt(path), QStringLiteral("file"));
            QCOMPARE(readPlain(path), QByteArray("new content\n"));
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QCOMPARE(info.st_mode & 07777, mode_t(0640));
        } else {
            // Whatever stood there still does, and what a link points to is untouched.
            QCOMPARE(kindAt(path), kindBefore);
            QVERIFY(!QFileInfo::exists(m_outside + QStringLiteral("/absent")));
        }
        QCOMPARE(readPlain(m_outside + QStringLiteral("/precious")) +
                     readPlain(m_folder + QStringLiteral("/real")),
                 linked);
        QCOMPARE(leftovers(), QStringList());
    }

    void failedWritesLeaveTheOldFile_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("file size limit (as a full disk)") << "file size limit";
        QTest::newRow("a file where the folder should be") << "file as folder";
    }
    void failedWritesLeaveTheOldFile() {
        QFETCH(QString, fault);
        const QString path = m_folder + QStringLiteral("/settings.plist");
        writeFile(path, "old content\n");
        QString target = path;
        QByteArray content(64 * 1024, 'n');
        bool ok = true;
        if (fault == QLatin1String("read-only folder")) {
            QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 0500) == 0);
            FileAccessAsUser asUser;
            ok = SafeFile::writeFileAtomically(target, content, 0600).ok;
            ::chmod(QFile::encodeName(m_folder).constData(), 0700);
        } else if (fault == QLatin1String("file size limit")) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit limited = old;
            limited.rlim_cur = 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
            const SafeFile::WriteResult result =
                SafeFile::writeFileAtomically(target, content, 0600);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
            ok = result.ok;
            QVERIFY2(result.reason.startsWith(QStringLiteral("cannot be written (")),
                     qPrintable(result.reason));
        } else {
            target = path + QStringLiteral("/inside");
            const SafeFile::WriteResult result =
                SafeFile::writeFileAtomically(target, content, 0600);
            ok = result.ok;
            QVERIFY2(result.reason.contains(QStringLiteral("folder")), qPrintable(result.reason));
        }
        QVERIFY(!ok);
        QCOMPARE(readPlain(path), QByteArray("old content\n"));
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("settings.plist")});
    }

    void removeLeavesWhatALinkPointsTo() {
        const QString path = m_folder + QStringLiteral("/entry.desktop");
        plant(QStringLiteral("link out of the folder"), path);
        QVERIFY(SafeFile::removeFile(path).ok);
        QCOMPARE(kindAt(path), QStringLiteral("none"));
        QCOMPARE(readPlain(m_outside + QStringLiteral("/precious")),
                 QByteArray("linked content\n"));
        QVERIFY(SafeFile::removeFile(path).ok);  // already gone
        QVERIFY(QDir().mkdir(path));
        QVERIFY(!SafeFile::removeFile(path).ok);
    }

    void temporaryNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ours");
        QTest::newRow("six letters and digits") << "a.plist.Ab3xZ9" << true;
        QTest::newRow("five") << "a.plist.Ab3xZ" << false;
        QTest::newRow("seven") << "a.plist.Ab3xZ90" << false;
        QTest::newRow("punctuation") << "a.plist.Ab-xZ9" << false;
        QTest::newRow("non-ASCII letter") << "a.plist.Ab\u00e9xZ9" << false;
        QTest::newRow("another file's") << "b.plist.Ab3xZ9" << false;
        QTest::newRow("the file itself") << "a.plist" << false;
        QTest::newRow("no dot") << "a.plistAb3xZ9x" << false;
    }
    void temporaryNames() {
        QFETCH(QString, name);
        QFETCH(bool, ours);
        QCOMPARE(SafeFile::isTemporaryName(name, QStringLiteral("a.plist")), ours);
    }

    void cleanUpRemovesOnlyOurAbandonedTemporaries() {
        const QString path = m_folder + QStringLiteral("/a.plist");
        writeFile(path, "kept\n");
        writeFile(m_folder + QStringLiteral("/a.plist.Qw3rT5"), "abandoned");
        writeFile(m_folder + QStringLiteral("/a.plist.Zx9cV1"), "abandoned");
        writeFile(m_folder + QStringLiteral("/a.plist.damaged-20260101-000000"), "aside");
        writeFile(m_folder + QStringLiteral("/b.plist.Qw3rT5"), "someone else's");
        writeFile(m_outside + QStringLiteral("/precious"), "linked content\n");
        QVERIFY(QFile::link(m_outside + QStringLiteral("/precious"),
                            m_folder + QStringLiteral("/a.plist.Lnk123")));
        QVERIFY(QDir().mkdir(m_folder + QStringLiteral("/a.plist.Dir123")));
        // A write in progress holds its temporary locked.
        writeFile(m_folder + QStringLiteral("/a.plist.Busy12"), "being written");
        QFile busy(m_folder + QStringLiteral("/a.plist.Busy12"));
        QVERIFY(busy.open(QIODevice::ReadOnly));
        QVERIFY(::flock(busy.handle(), LOCK_EX) == 0);

        QCOMPARE(SafeFile::removeInterruptedWrites(path), 2);
        QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"a.plist", "a.plist.Busy12", "a.plist.Dir123", "a.plist.Lnk123",
                              "a.plist.damaged-20260101-000000", "b.plist.Qw3rT5"}));
        QCOMPARE(readPlain(m_outside + QStringLiteral("/precious")),
                 QByteArray("linked content\n"));
        busy.close();
        QCOMPARE(SafeFile::removeInterruptedWrites(path), 1);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
