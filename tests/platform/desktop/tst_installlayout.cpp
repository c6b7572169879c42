/*
 * Builds small install trees in a temporary folder and asks InstallLayout where the helper, the
 * main program, the resources and the application module are. Each lookup starts from a folder
 * passed in by the test, and the answer is compared as an exact string. The last test hands the
 * helper it found to LoginItems::enable and reads the autostart entry back, which cleanup then
 * removes.
 */
#include <QCoreApplication>
#include <QtTest>

#include <QFile>

#include "BuildSettings.h"
#include "InstallDirs.h"
#include "platform/core/InstallLayout.h"
#include "platform/desktop/LoginItems.h"
#include "support/TestEnvironment.h"

// The program, the login helper and the resources find each other in an installed tree
// (GNU layout under a prefix) and in the build tree, from their own folders only.
class TestInstallLayout : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;

    // Makes the files (executable when the path ends in a program's name) and folders
    // (ending in /) under a fresh tree.
    QString makeTree(const QString& name, const QStringList& paths) {
        // Each caller needs a name of its own: nothing is cleared here, so a name used twice would
        // mix two trees. The temporary folder is deleted together with the test object.
        const QString top = m_root.path() + u'/' + name;
        for (const QString& path : paths) {
            const QString full = top + u'/' + path;
            if (path.endsWith(u'/')) {
                QDir().mkpath(full);
                continue;
            }
            // Parent folders come first because opening a file for writing does not create them.
            QDir().mkpath(QFileInfo(full).absolutePath());
            QFile file(full);
            if (!file.open(QIODevice::WriteOnly)) {
                // An empty result tells the caller that the tree is incomplete; lookups and
                // applicationModule stop on it before they compare paths.
                return {};
            }
            file.write("#!/bin/sh\n");
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return top;
    }

private Q_SLOTS:
    // Qt Test runs this after every test function and every data row. Most of them write no entry,
    // so the result of remove is ignored.
    void cleanup() {
        QFile::remove(
            LoginItems::autostartPath(QString::fromLatin1(BuildSettings::helperIdentifier)));
    }

    // The first column lists what exists on disk, the next two are the folders the lookups start
    // from, and the last three are the expected answers. All paths are relative to the top of the
    // tree.
    void lookups_data() {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("helperFolder");
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("resources");
        const QStringList installed{"usr/bin/lumenswap", "usr/libexec/lumenswap/lumenswaphelper",
                                    "usr/share/lumenswap/"};
        QTest::newRow("installed under /usr") << installed << "usr/bin"
                                              << "usr/libexec/lumenswap"
                                              << "usr/libexec/lumenswap/lumenswaphelper"
                                              << "usr/bin/lumenswap"
                                              << "usr/share/lumenswap";
        QTest::newRow("build tree: program and helper side by side")
            << QStringList{"bin/lumenswap", "bin/lumenswaphelper", "share/lumenswap/"} << "bin"
            << "bin"
            << "bin/lumenswaphelper"
            << "bin/lumenswap"
            << "share/lumenswap";
        // Both helpers exist here, so the row fixes the order of preference: libexec comes before
        // the program's own folder.
        QTest::newRow("a helper left in bin by an older install loses to libexec's")
            << installed + QStringList{"usr/bin/lumenswaphelper"} << "usr/bin"
            << "usr/libexec/lumenswap"
            << "usr/libexec/lumenswap/lumenswaphelper"
            << "usr/bin/lumenswap"
            << "usr/share/lumenswap";
        // With no helper on disk the answer is still the libexec path, not an empty one. The
        // helper's folder is not created either, yet the lookups that start from it must find the
        // program and the resources.
        QTest::newRow("no helper installed: the installed path, which enabling refuses")
            << QStringList{"usr/bin/lumenswap", "usr/share/lumenswap/"} << "usr/bin"
            << "usr/libexec/lumenswap"
            << "usr/libexec/lumenswap/lumenswaphelper"
            << "usr/bin/lumenswap"
            << "usr/share/lumenswap";
    }
    void lookups() {
        QFETCH(QStringList, tree);
        QFETCH(QString, programFolder);
        QFETCH(QString, helperFolder);
        QFETCH(QString, helper);
        QFETCH(QString, program);
        QFETCH(QString, resources);
        // The row's name becomes the folder name. The slash in "installed under /usr" only adds
        // one more level, which mkpath creates.
        const QString top = makeTree(QString::fromUtf8(QTest::currentDataTag()), tree);
        QVERIFY(!top.isEmpty());
        const QString programDir = top + u'/' + programFolder;
        const QString helperDir = top + u'/' + helperFolder;

        QCOMPARE(InstallLayout::helperProgram(programDir), top + u'/' + helper);
        QCOMPARE(InstallLayout::mainProgram(helperDir), top + u'/' + program);
        // Both starting folders must lead to the same resources, even though they lie at different
        // depths: usr/bin against usr/libexec/lumenswap.
        QCOMPARE(InstallLayout::resourceFolder(programDir), top + u'/' + resources);
        QCOMPARE(InstallLayout::resourceFolder(helperDir), top + u'/' + resources);
    }

    // The program opens the installed module, else the one beside it (the build tree).
    void applicationModule_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("expectInstalled");
        QTest::newRow("installed") << true << false << true;
        QTest::newRow("build tree") << false << true << false;
        QTest::newRow("both: the installed one") << true << true << true;
        // With neither module present the expected answer is the installed path, the same fallback
        // as for a missing helper.
        QTest::newRow("neither: the installed path, which fails to open") << false << false << true;
    }
    void applicationModule() {
        QFETCH(bool, installed);
        QFETCH(bool, beside);
        QFETCH(bool, expectInstalled);
        const QString module = QStringLiteral("lumenswap-app.so");
        // The installed module's place is given relative to the program's folder, so the path is
        // put together from usr/bin.
        const QString installedPath = QStringLiteral("usr/bin/") +
                                      QString::fromUtf8(InstallDirs::moduleFromProgram) + u'/' +
                                      module;
        // The program is listed first so that usr/bin exists before a module path that runs
        // through it is opened.
        QStringList tree{"usr/bin/lumenswap"};
        if (installed) {
            tree << installedPath;
        }
        if (beside) {
            tree << QStringLiteral("usr/bin/") + module;
        }
        const QString top = makeTree(QString::fromUtf8(QTest::currentDataTag()), tree);
        QVERIFY(!top.isEmpty());
        const QString found =
            InstallLayout::applicationModule(top + QStringLiteral("/usr/bin"), module);
        // The joined path may contain "..", which cleanPath folds away. The lookup therefore has
        // to return its path already cleaned to match.
        QCOMPARE(found, QDir::cleanPath(top + u'/' +
                                        (expectInstalled ? installedPath
                                                         : QStringLiteral("usr/bin/") + module)));
    }

    // Launch at login from an installed program writes an entry that runs the installed
    // helper by its absolute path.
    void loginEntryFromAnInstalledProgramRunsTheInstalledHelper() {
        // The prefix is not /usr and has a space in it, so the test covers both finding the helper
        // from the program's folder and quoting its path.
        const QString top = makeTree(
            QStringLiteral("login"),
            {"opt/my apps/bin/lumenswap", "opt/my apps/libexec/lumenswap/lumenswaphelper"});
        const QString id = QString::fromLatin1(BuildSettings::helperIdentifier);
        const QString helper =
            InstallLayout::helperProgram(top + QStringLiteral("/opt/my apps/bin"));
        QVERIFY(LoginItems::enable(id, helper));

        QFile entry(LoginItems::autostartPath(id));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        const QString installed =
            top + QStringLiteral("/opt/my apps/libexec/lumenswap/lumenswaphelper");
        // Searching the list of lines matches a whole line, so extra arguments or missing quotes
        // would fail. Without the quotes, Exec would split the path at the space in "my apps".
        QVERIFY2(lines.contains(QStringLiteral("Exec=\"") + installed + u'"'),
                 qPrintable(lines.join(u'\n')));
        // TryExec names a single file and is not split into arguments, so its path stands without
        // quotes.
        QVERIFY(lines.contains(QStringLiteral("TryExec=") + installed));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestInstallLayout)
#include "tst_installlayout.moc"
