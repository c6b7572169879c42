#include <QCoreApplication>
#include <QtTest>

#include <QProcess>

#include "BuildSettings.h"
#include "platform/desktop/LoginItems.h"
#include "platform/core/Notices.h"
#include "support/TestEnvironment.h"

#include <sys/stat.h>

// Autostart entries as the desktop reads them: valid, turned into a unit by systemd's
// generator, and started by GLib, whatever the helper's path holds.
class TestLoginItems : public QObject {
    Q_OBJECT

    const QString m_id = QString::fromLatin1(BuildSettings::helperIdentifier);

    static QString readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static void writeFile(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A stand-in helper that records that it ran.
    static QString standInHelper(const QString& folder, const QString& marker) {
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/lumenswaphelper");
        writeFile(path, "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    static QString jobs() {
        QStringList lines;
        const QVariantList all =
            SMCopyAllJobDictionaries(QLatin1String(kSMDomainUserLaunchd)).value();
        for (const QVariant& job : all) {
            const QVariantMap map = job.toMap();
            lines << map.value(QStringLiteral("Label")).toString() + u'=' +
                         (map.value(QStringLiteral("OnDemand")).toBool() ? u'1' : u'0');
        }
        return lines.join(u',');
    }

private Q_SLOTS:
    void cleanup() { QFile::remove(LoginItems::autostartPath(m_id)); }

    void execLineQuoting_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/app/bin/h"
                               << "\"/opt/app/bin/h\"";
        QTest::newRow("space") << "/opt/my app/h"
                               << "\"/opt/my app/h\"";
        QTest::newRow("quote, backtick, dollar, backslash") << "/o/a\"b`c$d\\e/h"
                                                            << "\"/o/a\\\"b\\`c\\$d\\\\e/h\"";
        QTest::newRow("percent goes through env") << "/o/100%/h"
                                                  << "env \"/o/100%%/h\"";
    }
    void execLineQuoting() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(LoginItems::execLine(program), exec);
    }

    void enabledEntryIsValidAndStartsTheHelper_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "bin";
        QTest::newRow("spaces") << "my programs/bin";
        QTest::newRow("quotes") << "it's \"here\"";
        QTest::newRow("dollar and backtick") << "$HOME `x`";
        QTest::newRow("percent") << "100% sure %f";
        QTest::newRow("backslash") << "back\\slash";
        QTest::newRow("non-ASCII") << "Programme für Ünïcødé";
    }
    void enabledEntryIsValidAndStartsTheHelper() {
        QFETCH(QString, folderName);
        const QString marker = QDir::homePath() + QStringLiteral("/helper-ran");
        QFile::remove(marker);
        const QString helper = standInHelper(QDir::homePath() + u'/' + folderName, marker);

        QVERIFY(LoginItems::enable(m_id, helper));
        const QString entry = LoginItems::autostartPath(m_id);
        QVERIFY(QFileInfo::exists(entry));
        QVERIFY(readFile(entry).contains(QStringLiteral("TryExec=")));

        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entry});
        QVERIFY(validate.waitForFinished());
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());

        // systemd's generator makes a unit that runs our helper.
        const QString units = QDir::homePath() + QStringLiteral("/units");
        QDir().mkpath(units);
        QProcess generator;
        generator.start(
            QStringLiteral("/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator"),
            {units, units, units});
        QVERIFY(generator.waitForFinished());
        QCOMPARE(generator.exitCode(), 0);
        const QString unit =
            readFile(units + QStringLiteral("/app-") + m_id + QStringLiteral("@autostart.service"));
        QVERIFY2(unit.contains(QStringLiteral("ExecStart=")), qPrintable(unit));

        // GLib starts the helper itself.
        QProcess launch;
        launch.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry});
        QVERIFY(launch.waitForFinished());
        QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
        QTRY_COMPARE_WITH_TIMEOUT(readFile(marker), QStringLiteral("ran\n"), 10000);
    }

    void enableFailsWithoutHelperOrEntry() {
        const QString helper = standInHelper(QDir::homePath() + QStringLiteral("/h"),
                                             QDir::homePath() + QStringLiteral("/m"));
        // No entry for that identifier in the bundle.
        QVERIFY(!LoginItems::enable(QStringLiteral("com.example.unknown"), helper));
        QVERIFY(
            !QFileInfo::exists(LoginItems::autostartPath(QStringLiteral("com.example.unknown"))));
        // No helper program.
        QVERIFY(!LoginItems::enable(m_id,
                                    QDir::homePath() + QStringLiteral("/absent/lumenswaphelper")));
        // Identifiers never reach outside the folders.
        QVERIFY(!SMLoginItemSetEnabled(QStringLiteral("../../evil"), true));
        QVERIFY(!SMLoginItemSetEnabled(QStringLiteral("../../evil"), false));
        QVERIFY(!QFileInfo::exists(LoginItems::autostartPath(m_id)));
    }

    void disableRemovesTheEntry() {
        const QString helper = standInHelper(QDir::homePath() + QStringLiteral("/d"),
                                             QDir::homePath() + QStringLiteral("/m"));
        QVERIFY(LoginItems::enable(m_id, helper));
        QVERIFY(SMLoginItemSetEnabled(m_id, false));
        QVERIFY(!QFileInfo::exists(LoginItems::autostartPath(m_id)));
        QVERIFY(SMLoginItemSetEnabled(m_id, false));  // already off
    }

    void enableNeverWritesThroughALink_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to the user's file") << "link to a file";
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("folder in its place") << "folder";
    }
    void enableNeverWritesThroughALink() {
        QFETCH(QString, kind);
        const QString helper = standInHelper(QDir::homePath() + QStringLiteral("/l"),
                                             QDir::homePath() + QStringLiteral("/m"));
        const QString entry = LoginItems::autostartPath(m_id);
        const QString usersFile = QDir::homePath() + QStringLiteral("/my-notes.txt");
        QFile::remove(usersFile);
        QDir().mkpath(QFileInfo(entry).absolutePath());
        if (kind == QLatin1String("link to a file")) {
            writeFile(usersFile, "my notes\n");
            QVERIFY(QFile::link(usersFile, entry));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(usersFile, entry));
        } else {
            QVERIFY(QDir().mkdir(entry));
        }
        QList<Notices::Notice> told;
        Notices::reset();
        Notices::setTestPresenter([&](const Notices::Notice& notice) { told.append(notice); });

        QVERIFY(!LoginItems::enable(m_id, helper));
        Notices::setTestPresenter({});
        QCOMPARE(readFile(usersFile), kind == QLatin1String("link to a file")
                                          ? QStringLiteral("my notes\n")
                                          : QString());
        QCOMPARE(QFileInfo::exists(usersFile), kind == QLatin1String("link to a file"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().text.contains(entry), qPrintable(told.first().text));
        QCOMPARE(QDir(QFileInfo(entry).absolutePath())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{QFileInfo(entry).fileName()});

        // Turning it off removes what stands in the entry's place, never what a link names.
        if (kind != QLatin1String("folder")) {
            QVERIFY(SMLoginItemSetEnabled(m_id, false));
            QVERIFY(!QFileInfo(entry).isSymLink());
            QCOMPARE(QFileInfo::exists(usersFile), kind == QLatin1String("link to a file"));
        } else {
            QDir().rmdir(entry);
        }
    }

    void hostileEntriesAreSkippedWithoutBlocking() {
        const QString user =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/autostart/");
        QDir().mkpath(user);
        writeFile(user + QStringLiteral("a.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=a\n");
        QVERIFY(::mkfifo(QFile::encodeName(user + QStringLiteral("fifo.desktop")).constData(),
                         0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), user + QStringLiteral("zero.desktop")));
        QCOMPARE(jobs(), QStringLiteral("a=1"));
        for (const char* name : {"a.desktop", "fifo.desktop", "zero.desktop"}) {
            QFile::remove(user + QLatin1String(name));
        }
    }

    void jobDictionaries() {
        const QString user =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/autostart/");
        const QString system =
            qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/autostart/");
        QCOMPARE(jobs(), QString());
        writeFile(user + QStringLiteral("a.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=a\n");
        writeFile(user + QStringLiteral("b.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=b\nHidden=true\n");
        writeFile(user + QStringLiteral("c.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=c\nX-GNOME-Autostart-enabled=false\n");
        writeFile(user + QStringLiteral("broken.desktop"), "not a desktop entry\n");
        writeFile(system + QStringLiteral("a.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=hidden\n");
        writeFile(system + QStringLiteral("z.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=z\n");
        // The user's unreadable entry hides a good system one of the same name.
        writeFile(system + QStringLiteral("broken.desktop"),
                  "[Desktop Entry]\nType=Application\nExec=broken\n");
        QCOMPARE(jobs(), QStringLiteral("a=1,b=0,c=0,z=1"));
        const QVariantList all =
            SMCopyAllJobDictionaries(QLatin1String(kSMDomainUserLaunchd)).value();
        QCOMPARE(all.first().toMap().value(QStringLiteral("Program")).toString(),
                 QStringLiteral("a"));
        QVERIFY(!SMCopyAllJobDictionaries(QStringLiteral("system")));

        // One job by its label is the one the copy of them all holds, or none.
        for (const char* label : {"a", "b", "c", "z", "broken", "absent", "../autostart/a", ""}) {
            std::optional<QVariantMap> expected;
            for (const QVariant& job : all) {
                if (job.toMap().value(QStringLiteral("Label")) == QLatin1String(label)) {
                    expected = job.toMap();
                }
            }
            QCOMPARE(SMJobCopyDictionary(QLatin1String(kSMDomainUserLaunchd), QLatin1String(label)),
                     expected);
        }
        QVERIFY(!SMJobCopyDictionary(QStringLiteral("system"), QStringLiteral("a")));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestLoginItems)
#include "tst_loginitems.moc"
