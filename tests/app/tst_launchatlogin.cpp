#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "platform/ui/MenuItem.h"
#include "support/TestEnvironment.h"

using Jobs = std::optional<QVariantList>;
Q_DECLARE_METATYPE(Jobs)

class TestLaunchAtLogin : public QObject {
    Q_OBJECT

    // The marks as a tray host reads them: without the menu being opened first.
    static QString marksUnopened(Launch& launch) {
        auto mark = [](QAction* item) {
            return !item->isCheckable()                    ? QStringLiteral("none")
                   : MenuItem::state(item) == MenuItem::On ? QStringLiteral("on")
                                                           : QStringLiteral("off");
        };
        return mark(launch.enableLaunchAtLoginItem()) + u',' +
               mark(launch.disableLaunchAtLoginItem());
    }

private Q_SLOTS:
    void enableAndDisableMoveTheCheckMark() {
        Launch launch;
        QVERIFY2(launch.loaded, qPrintable(launch.file.errorString()));
        AppDelegate* delegate = launch.delegate;
        const QString entry = launch.loginEntry();
        QCOMPARE(launch.launchAtLoginMarks(), QStringLiteral("off,on"));

        launch.enableLaunchAtLoginItem()->trigger();
        QVERIFY(delegate->launchOnLogin());
        QVERIFY(QFileInfo::exists(entry));
        QVERIFY(delegate->checkLaunchOnLogin());
        QCOMPARE(launch.launchAtLoginMarks(), QStringLiteral("on,off"));

        // Enabling again calls the platform again: the entry is written afresh.
        QFile::remove(entry);
        launch.enableLaunchAtLoginItem()->trigger();
        QVERIFY(QFileInfo::exists(entry));

        launch.disableLaunchAtLoginItem()->trigger();
        QVERIFY(!delegate->launchOnLogin());
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(!delegate->checkLaunchOnLogin());
        QCOMPARE(launch.launchAtLoginMarks(), QStringLiteral("off,on"));
    }

    // Choosing a checkable item flips its mark by itself; the marks must still follow the
    // login state alone, from the launch on, also after choosing an item twice or in vain.
    void checkMarksFollowTheStateWithoutOpeningTheMenu() {
        Launch launch;
        QVERIFY2(launch.loaded, qPrintable(launch.file.errorString()));
        launch.finishPastAlert();
        QAction* enable = launch.enableLaunchAtLoginItem();
        QAction* disable = launch.disableLaunchAtLoginItem();
        QCOMPARE(marksUnopened(launch), QStringLiteral("off,on"));
        enable->trigger();
        QCOMPARE(marksUnopened(launch), QStringLiteral("on,off"));
        enable->trigger();
        QCOMPARE(marksUnopened(launch), QStringLiteral("on,off"));
        disable->trigger();
        QCOMPARE(marksUnopened(launch), QStringLiteral("off,on"));
        disable->trigger();
        QCOMPARE(marksUnopened(launch), QStringLiteral("off,on"));
        launch.delegate->setHelperName(QStringLiteral("com.example.no-such-helper"));
        enable->trigger();
        QCOMPARE(marksUnopened(launch), QStringLiteral("off,on"));
    }

    void failedEnableChangesNothing() {
        Launch launch;
        launch.delegate->setHelperName(QStringLiteral("com.example.no-such-helper"));
        launch.enableLaunchAtLoginItem()->trigger();
        QVERIFY(!launch.delegate->launchOnLogin());
        QCOMPARE(launch.launchAtLoginMarks(), QStringLiteral("off,on"));
        QVERIFY(!QFileInfo::exists(launch.loginEntry()));
    }

    void relaunchShowsWhatTheAutostartFolderHolds() {
        {
            Launch first;
            first.finishPastAlert();
            QCOMPARE(first.launchAtLoginMarks(), QStringLiteral("off,on"));
            first.delegate->enableLaunchAtLogin(nullptr);
            QVERIFY(first.delegate->launchOnLogin());
        }
        {
            Launch second;
            second.finishPastAlert();
            QVERIFY(second.delegate->launchOnLogin());
            QCOMPARE(second.launchAtLoginMarks(), QStringLiteral("on,off"));
            // An entry the desktop would skip counts as off.
            QFile file(second.loginEntry());
            QVERIFY(file.open(QIODevice::Append));
            file.write("Hidden=true\n");
        }
        Launch third;
        third.finishPastAlert();
        QVERIFY(!third.delegate->launchOnLogin());
        QCOMPARE(third.launchAtLoginMarks(), QStringLiteral("off,on"));
        third.delegate->disableLaunchAtLogin(nullptr);
    }

    void failedWriteKeepsTheMarkOnWhatIsOnDisk() {
        Launch launch;
        launch.finishPastAlert();
        const QString entry = launch.loginEntry();
        const QString usersFile = QDir::homePath() + QStringLiteral("/linked.desktop");
        QFile target(usersFile);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("mine\n");
        target.close();
        QDir().mkpath(QFileInfo(entry).absolutePath());
        QVERIFY(QFile::link(usersFile, entry));

        launch.enableLaunchAtLoginItem()->trigger();
        QVERIFY(!launch.delegate->launchOnLogin());
        QCOMPARE(launch.launchAtLoginMarks(), QStringLiteral("off,on"));
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("mine\n"));
        QFile::remove(entry);
    }

    void jobQuery_data() {
        QTest::addColumn<Jobs>("jobs");
        QTest::addColumn<bool>("expected");
        const QString id = QStringLiteral("helper.id");
        auto job = [](const QString& label, const QVariant& onDemand) {
            QVariantMap map{{QStringLiteral("Label"), label}};
            if (onDemand.isValid()) {
                map.insert(QStringLiteral("OnDemand"), onDemand);
            }
            return QVariant(map);
        };
        QTest::newRow("no list") << Jobs() << false;
        QTest::newRow("empty list") << Jobs(QVariantList{}) << false;
        QTest::newRow("no such label")
            << Jobs(QVariantList{job(QStringLiteral("other"), true)}) << false;
        QTest::newRow("OnDemand false") << Jobs(QVariantList{job(id, false)}) << false;
        QTest::newRow("OnDemand absent") << Jobs(QVariantList{job(id, QVariant())}) << false;
        QTest::newRow("OnDemand true")
            << Jobs(QVariantList{job(QStringLiteral("x"), false), job(id, true)}) << true;
        QTest::newRow("first of two decides, true")
            << Jobs(QVariantList{job(id, true), job(id, false)}) << true;
        QTest::newRow("first of two decides, false")
            << Jobs(QVariantList{job(id, false), job(id, true)}) << false;
    }
    void jobQuery() {
        QFETCH(Jobs, jobs);
        QFETCH(bool, expected);
        QCOMPARE(AppDelegate::launchOnLoginIn(jobs, QStringLiteral("helper.id")), expected);
    }
};

LUMENSWAP_TEST_MAIN(TestLaunchAtLogin)
#include "tst_launchatlogin.moc"
