/*
 * Exercises the file-backed settings store: how a key is looked up and converted, how values
 * survive from one run to the next, and what becomes of a file that is damaged, cannot be written
 * or is not a regular file. init() gives each case its own path and catches the notices meant for
 * the user, so that tests can count them and check their text. A second UserDefaults on the same
 * path plays the program's next start. The last test works on the shared standard store and its
 * controller instead.
 */
#include <QCoreApplication>
#include <QtTest>

#include "platform/plist/PropertyList.h"
#include "platform/storage/UserDefaults.h"
#include "platform/storage/UserDefaultsController.h"
#include "platform/core/Notices.h"
#include "support/FileAccessAsUser.h"
#include "support/TestEnvironment.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

class TestUserDefaults : public QObject {
    Q_OBJECT

private:
    QString m_path;
    // Counts on through the whole run. init() is called for each row of a table as well, so the
    // rows get folders of their own: case1, case2 and so on.
    int m_case = 0;
    QList<Notices::Notice> m_notices;

    // A missing or unreadable file gives the same empty bytes as an empty one, so tests that need
    // a file check for content first.
    QByteArray fileContent() const {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Looks beside the settings file for names such as "test.plist.damaged-" with anything after
    // it.
    QStringList asideFiles() const {
        return QDir(QFileInfo(m_path).absolutePath())
            .entryList({QFileInfo(m_path).fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    }

private Q_SLOTS:
    void init() {
        // A fresh file per case, in a folder that does not exist yet.
        m_path = QDir::homePath() + QStringLiteral("/case%1/lumenswap/test.plist").arg(++m_case);
        m_notices.clear();
        Notices::reset();
        Notices::setTestPresenter(
            [this](const Notices::Notice& notice) { m_notices.append(notice); });
    }
    // The presenter holds a pointer to this object, so it is taken out again after each case.
    void cleanup() { Notices::setTestPresenter({}); }

    void searchOrderAndReadings() {
        UserDefaults defaults(m_path);
        defaults.registerDefaults({{QStringLiteral("notifyUpdate"), true},
                                   {QStringLiteral("count"), 0},
                                   {QStringLiteral("text"), QStringLiteral("  12abc")}});
        QCOMPARE(defaults.boolForKey(QStringLiteral("notifyUpdate")), true);
        // Reads the number at the start of the text: the blanks in "  12abc" are skipped, 12 is
        // taken and the letters after it are ignored.
        QCOMPARE(defaults.integerForKey(QStringLiteral("text")), 12);
        // An absent key can be told from a stored false or 0 only through objectForKey(), which
        // gives an invalid value; the typed readers below fall back to false and 0.
        QVERIFY(!defaults.objectForKey(QStringLiteral("absent")).isValid());
        QCOMPARE(defaults.boolForKey(QStringLiteral("absent")), false);
        QCOMPARE(defaults.integerForKey(QStringLiteral("absent")), 0);

        defaults.setBool(false, QStringLiteral("notifyUpdate"));
        QCOMPARE(defaults.boolForKey(QStringLiteral("notifyUpdate")), false);
        defaults.setObject(2.9, QStringLiteral("count"));
        // The fraction is cut off and not rounded: 2.9 reads as 2.
        QCOMPARE(defaults.integerForKey(QStringLiteral("count")), 2);
        defaults.setObject(QStringLiteral("yes"), QStringLiteral("count"));
        // The text replaces the number stored a moment ago, and "yes" counts as true.
        QCOMPARE(defaults.boolForKey(QStringLiteral("count")), true);

        // Removing the stored value uncovers the registered one again.
        defaults.removeObjectForKey(QStringLiteral("notifyUpdate"));
        QCOMPARE(defaults.boolForKey(QStringLiteral("notifyUpdate")), true);
        // Registered values are never written.
        const QVariantMap stored = PropertyList::read(fileContent()).toMap();
        QVERIFY(!stored.contains(QStringLiteral("notifyUpdate")));
        QVERIFY(!stored.contains(QStringLiteral("text")));
    }

    void valuesKeepTheirTypesAcrossRuns() {
        const QDateTime date(QDate(2026, 12, 18), QTime(10, 30, 5), Qt::UTC);
        // One value for each kind a property list can hold. Integers are given as qlonglong
        // because the type read back is compared too. The bytes need their length of 3 spelled
        // out, since they begin with a zero at which a plain C string would end.
        const QVariantMap values{
            {QStringLiteral("bool"), true},
            {QStringLiteral("int"), qlonglong(-42)},
            {QStringLiteral("real"), 2.5},
            {QStringLiteral("string"), QStringLiteral("Ünïcødé \U0001F600")},
            {QStringLiteral("date"), date},
            {QStringLiteral("data"), QByteArray("\x00\x01\xff", 3)},
            {QStringLiteral("array"), QVariantList{qlonglong(1), QStringLiteral("two")}},
            {QStringLiteral("dict"), QVariantMap{{QStringLiteral("k"), false}}},
        };
        {
            // The inner block destroys the first store before the second one opens the file, as
            // between two runs of the program.
            UserDefaults first(m_path);
            for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
                first.setObject(it.value(), it.key());
            }
        }
        UserDefaults second(m_path);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            const QVariant read = second.objectForKey(it.key());
            // Comparing the values alone is not enough: QVariant converts between number types, so
            // true and 1 would count as equal.
            QCOMPARE(read.metaType(), it.value().metaType());
            QCOMPARE(read, it.value());
        }
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &info), 0);
        // The mask drops the file type bits and leaves the permissions: read and write for the
        // owner, nothing for others.
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }

    void changesAreNotifiedOncePerChange() {
        UserDefaults defaults(m_path);
        defaults.registerDefaults({{QStringLiteral("flag"), true}});
        QSignalSpy spy(&defaults, &UserDefaults::valueChanged);
        defaults.setBool(true, QStringLiteral("flag"));  // same value as seen: no change
        QCOMPARE(spy.count(), 0);
        defaults.setBool(false, QStringLiteral("flag"));
        defaults.setBool(false, QStringLiteral("flag"));
        // Of the three calls only the second alters what a reader sees: true over a registered
        // true is no change, false is one, and false again is none.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("flag"));
    }

    void damagedFileIsKeptAside() {
        // Breaks off inside the dictionary, after a key without a value, as a half-written file
        // would.
        const QByteArray damaged = "<?xml version=\"1.0\"?><plist><dict><key>a</key>";
        // The folder has to be made by hand, because opening a QFile for writing does not create
        // it.
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();

        UserDefaults defaults(m_path);
        defaults.registerDefaults({{QStringLiteral("notifyUpdate"), true}});
        // Nothing is taken over from the damaged file, not even in part, and the registered values
        // go on working without it.
        QCOMPARE(defaults.persistentDomain(), QVariantMap());
        QCOMPARE(defaults.boolForKey(QStringLiteral("notifyUpdate")), true);
        const QStringList aside = asideFiles();
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(m_path).absolutePath() + u'/' + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The copy must match byte for byte, so that the user can still rescue something from it.
        QCOMPARE(kept.readAll(), damaged);
        // The user is told once where the old file went.
        QCOMPARE(m_notices.size(), 1);
        QVERIFY2(m_notices.first().text.contains(kept.fileName()),
                 qPrintable(m_notices.first().text));

        // A later write starts a new file and leaves the damaged one alone.
        defaults.setBool(true, QStringLiteral("AlertSuppression"));
        QCOMPARE(
            PropertyList::read(fileContent()).toMap().value(QStringLiteral("AlertSuppression")),
            QVariant(true));
        QCOMPARE(asideFiles(), aside);
    }

    void nonDictionaryRootCountsAsDamaged() {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Well-formed this time, but with an array at the root, so there are no keys to read
        // settings from. Parsing without an error is thus not enough for a file to be accepted.
        file.write(PropertyList::writeXml(QVariantList{true}));
        file.close();
        UserDefaults defaults(m_path);
        QCOMPARE(defaults.persistentDomain(), QVariantMap());
        QCOMPARE(asideFiles().size(), 1);
    }

    void failedWriteLeavesThePreviousFile() {
        UserDefaults defaults(m_path);
        defaults.setObject(QStringLiteral("kept"), QStringLiteral("value"));
        // Read without a call to synchronize(), so this also relies on the setter having written
        // the file by itself.
        const QByteArray before = fileContent();
        QVERIFY(!before.isEmpty());

        // A file-size limit makes the next write fail the way a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limited = old;
        // Just the previous file's size: the next one has to hold the old value and 4096
        // characters more, so it cannot fit. Only the soft limit is lowered, which lets the
        // process raise it again without special rights.
        limited.rlim_cur = rlim_t(before.size());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        defaults.setObject(QString(4096, u'x'), QStringLiteral("big"));
        // Kept in a variable and checked after the limit is lifted. A failing check here would
        // leave the function at once, and the limit would stay for the tests that follow.
        const bool synchronizedWhileFull = defaults.synchronize();
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);

        QVERIFY(!synchronizedWhileFull);
        QCOMPARE(fileContent(), before);
        // The settings file alone is left: the failed attempt leaves no partial file beside it.
        QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files).size(), 1);
        // Once there is room again the pending change is written.
        QVERIFY(defaults.synchronize());
        // The value was set only once, before the failure, so the store must have kept it in
        // memory and still known that it was unsaved.
        QCOMPARE(PropertyList::read(fileContent())
                     .toMap()
                     .value(QStringLiteral("big"))
                     .toString()
                     .size(),
                 4096);
    }

    // The first column picks what is put at the settings path, the second is a phrase that the
    // notice has to contain.
    void hostileFileIsLeftAloneAndTold_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                           << "symbolic link";
        QTest::newRow("link to the user's file") << "link to a file"
                                                 << "symbolic link";
        QTest::newRow("FIFO") << "FIFO"
                              << "FIFO";
        QTest::newRow("folder in its place") << "folder"
                                             << "folder";
        QTest::newRow("unreadable") << "unreadable"
                                    << "Permission denied";
    }
    void hostileFileIsLeftAloneAndTold() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString folder = QFileInfo(m_path).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        const QByteArray native = QFile::encodeName(m_path);
        // Lies outside the settings folder and has the case number in its name, so rows do not
        // find each other's file.
        const QString usersFile = QDir::homePath() + QStringLiteral("/notes%1.txt").arg(m_case);
        // Reading /dev/zero does not come to an end, so a store that followed the link and read it
        // whole would hang or use up the memory.
        if (kind == QLatin1String("link to /dev/zero")) {
            QVERIFY(::symlink("/dev/zero", native.constData()) == 0);
        } else if (kind == QLatin1String("link to a file")) {
            QFile notes(usersFile);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write(PropertyList::writeXml(QVariantMap{{QStringLiteral("k"), true}}));
            notes.close();
            QVERIFY(QFile::link(usersFile, m_path));
        } else if (kind == QLatin1String("FIFO")) {
            // Opening a FIFO for reading normally waits for a writer. None comes here, so a plain
            // open would block the test.
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(m_path));
        } else {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(PropertyList::writeXml(QVariantMap{{QStringLiteral("k"), true}}));
            file.close();
            QVERIFY(::chmod(native.constData(), 0) == 0);
        }
        QFile users(usersFile);
        // For the kinds that do not use this file it does not exist, and both this reading and the
        // later one are empty. It is closed afterwards so that the second reading starts at the
        // beginning.
        const QByteArray usersBytes =
            users.open(QIODevice::ReadOnly) ? users.readAll() : QByteArray();
        users.close();
        // QDir::System is needed for the FIFO, which QDir otherwise leaves out on Unix; without
        // it, a FIFO that had been replaced would go unnoticed.
        const QStringList entriesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::System);

        // Made after the setup and before the store. The unreadable row depends on permission bits
        // being enforced, which they are not for root.
        FileAccessAsUser asUser;
        UserDefaults defaults(m_path);
        defaults.registerDefaults({{QStringLiteral("notifyUpdate"), true}});
        QCOMPARE(defaults.persistentDomain(), QVariantMap());
        QCOMPARE(defaults.boolForKey(QStringLiteral("notifyUpdate")), true);
        // Changes hold for the run, and nothing at the path is replaced or written through.
        defaults.setBool(false, QStringLiteral("notifyUpdate"));
        defaults.setBool(true, QStringLiteral("AlertSuppression"));
        QCOMPARE(defaults.boolForKey(QStringLiteral("notifyUpdate")), false);
        // Reports false although the values set above read back correctly: they live in memory
        // only, and a caller learns here that they were not saved.
        QVERIFY(!defaults.synchronize());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System), entriesBefore);
        // For the link to a file this is the check that matters: a write through the link would
        // have changed the user's own file and left the folder's entries the same.
        QCOMPARE(users.open(QIODevice::ReadOnly) ? users.readAll() : QByteArray(), usersBytes);
        // Told once, with where and why.
        QCOMPARE(m_notices.size(), 1);
        QVERIFY2(m_notices.first().text.contains(m_path) && m_notices.first().text.contains(reason),
                 qPrintable(m_notices.first().text));
    }

    void unwritableFolderIsToldOnce() {
        {
            // Leaves a good file behind before the folder is closed, so there is something to read
            // and something that could be lost.
            UserDefaults first(m_path);
            first.setObject(QStringLiteral("value"), QStringLiteral("kept"));
        }
        const QByteArray before = fileContent();
        const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
        // Mode 0500 still lets files in the folder be found and read, but none be created, renamed
        // or deleted there. The settings file keeps its own mode, so this bears on saving by way
        // of a new file beside it.
        QVERIFY(::chmod(folder.constData(), 0500) == 0);
        {
            FileAccessAsUser asUser;
            UserDefaults defaults(m_path);
            QCOMPARE(defaults.objectForKey(QStringLiteral("kept")), QVariant("value"));
            // Two changes, hence two occasions to fail, but the user is to get a single notice.
            defaults.setBool(true, QStringLiteral("a"));
            defaults.setBool(true, QStringLiteral("b"));
            QCOMPARE(defaults.boolForKey(QStringLiteral("b")), true);
        }
        ::chmod(folder.constData(), 0700);
        // Compared after the store is gone, so a last attempt to save on its destruction would be
        // covered too. The folder was opened again just before, which also lets the run clean up
        // after itself.
        QCOMPARE(fileContent(), before);
        QCOMPARE(m_notices.size(), 1);
        QVERIFY2(m_notices.first().text.contains(m_path) &&
                     m_notices.first().text.contains(QStringLiteral("Permission denied")),
                 qPrintable(m_notices.first().text));
    }

    void interruptedWritesAreRemovedAtTheNextStart() {
        {
            UserDefaults first(m_path);
            first.setBool(true, QStringLiteral("a"));
        }
        const QString folder = QFileInfo(m_path).absolutePath();
        // A dot and six characters after the full file name is the form that Qt's temporary files
        // take, which a process killed in the middle of a save would leave behind.
        for (const char* suffix : {".Ab12Cd", ".zzzzzz"}) {
            QFile leftover(m_path + QLatin1String(suffix));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftover.write("<?xml");
        }
        UserDefaults next(m_path);
        QCOMPARE(next.boolForKey(QStringLiteral("a")), true);
        // Opening the store was enough to clear both leftovers, and the real file, which shares
        // their beginning, must not go with them.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(m_path).fileName()});
    }

    void controllerRevertsToInitialValues() {
        // The standard store is shared by the whole process, so it is dropped first and the
        // reference taken afterwards; one taken earlier could point to the old store.
        UserDefaults::resetStandard();
        UserDefaults& defaults = UserDefaults::standard();
        const QVariantMap initial{{QStringLiteral("lastVersionUsedToUpdatePref"), 0},
                                  {QStringLiteral("notifyUpdate"), true}};
        // The same map goes to both: the store uses it for keys that have no stored value, the
        // controller for what it reverts to.
        defaults.registerDefaults(initial);
        UserDefaultsController& controller = UserDefaultsController::shared();
        controller.setInitialValues(initial);
        QSignalSpy spy(&controller, &UserDefaultsController::valueChanged);

        controller.setValue(QStringLiteral("notifyUpdate"), false);
        controller.setValue(QStringLiteral("lastVersionUsedToUpdatePref"), 7);
        QCOMPARE(defaults.boolForKey(QStringLiteral("notifyUpdate")), false);
        QCOMPARE(spy.count(), 2);

        controller.revertToInitialValues();
        QCOMPARE(controller.value(QStringLiteral("notifyUpdate")), QVariant(true));
        QCOMPARE(controller.value(QStringLiteral("lastVersionUsedToUpdatePref")), QVariant(0));
        // Two signals came from the two values set above and two more from the revert, one for
        // each key that went back: false to true and 7 to 0.
        QCOMPARE(spy.count(), 4);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_userdefaults.moc"
