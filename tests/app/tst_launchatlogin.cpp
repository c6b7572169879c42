#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/LaunchAtLogin.h"
#include "platform/ui/MenuItem.h"
#include "support/TestEnvironment.h"

using Jobs = std::optional<QVariantList>;
Q_DECLARE_METATYPE(Jobs)
Q_DECLARE_METATYPE(SessionAutostart::Systemd)
Q_DECLARE_METATYPE(LaunchAtLogin::Runner)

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

    // Who runs the helper's entry: a desktop that runs autostart entries itself, else systemd's
    // autostart target when it is active; systemd is asked only in the second case.
    void runnerOfTheSession_data() {
        using Systemd = SessionAutostart::Systemd;
        using Runner = LaunchAtLogin::Runner;
        QTest::addColumn<QString>("desktops");
        QTest::addColumn<Systemd>("systemd");
        QTest::addColumn<Runner>("runner");
        QTest::addColumn<bool>("asked");
        const QStringList desktops = {"GNOME",        "ubuntu:GNOME", "KDE",      "XFCE",
                                      "X-Cinnamon",   "MATE",         "LXQt",     "LXDE",
                                      "Budgie:GNOME", "Unity",        "Pantheon", "gnome"};
        for (const QString& desktop : desktops) {
            for (const Systemd systemd : {Systemd::Unreachable, Systemd::Active}) {
                QTest::addRow("%s, systemd %s", qPrintable(desktop),
                              systemd == Systemd::Active ? "active" : "unreachable")
                    << desktop << systemd << Runner::Desktop << false;
            }
        }
        for (const QString& compositor :
             {QStringLiteral("sway"), QStringLiteral("i3"), QStringLiteral("Hyprland"),
              QStringLiteral("river"), QString(), QStringLiteral("::"),
              QStringLiteral("NotGNOME")}) {
            const QByteArray name = compositor.isEmpty() ? "none named" : compositor.toUtf8();
            QTest::addRow("%s, no systemd user manager", name.constData())
                << compositor << Systemd::Unreachable << Runner::Nobody << true;
            QTest::addRow("%s, autostart target not active", name.constData())
                << compositor << Systemd::Inactive << Runner::Nobody << true;
            QTest::addRow("%s, autostart target active", name.constData())
                << compositor << Systemd::Active << Runner::Systemd << true;
        }
        QTest::newRow("a compositor before a desktop")
            << "sway:GNOME" << Systemd::Unreachable << Runner::Desktop << false;
    }
    void runnerOfTheSession() {
        QFETCH(QString, desktops);
        QFETCH(SessionAutostart::Systemd, systemd);
        QFETCH(LaunchAtLogin::Runner, runner);
        QFETCH(bool, asked);
        bool wasAsked = false;
        QCOMPARE(LaunchAtLogin::runnerFor(desktops,
                                          [&] {
                                              wasAsked = true;
                                              return systemd;
                                          }),
                 runner);
        QCOMPARE(wasAsked, asked);
    }

    // Sway with no systemd user manager on a bus (the test's session bus is none): the enable
    // item says why it cannot work instead of carrying a check mark, and choosing it says what
    // to add; the disable item is there only while an entry is, to remove it.
    void compositorWithoutAutostart() {
        qputenv("XDG_CURRENT_DESKTOP", "sway");
        Launch launch;
        QVERIFY2(launch.loaded, qPrintable(launch.file.errorString()));
        launch.finishPastAlert();
        QAction* enable = launch.enableLaunchAtLoginItem();
        QAction* disable = launch.disableLaunchAtLoginItem();
        QCOMPARE(enable->text(), QStringLiteral("Launch at Login: not run by this session"));
        QVERIFY(!enable->isCheckable());
        QVERIFY(enable->isEnabled());
        QVERIFY(!disable->isVisible());
        QCOMPARE(marksUnopened(launch), QStringLiteral("none,none"));

        QStringList told;
        Alert::setTestResponder([&told](Alert& alert) {
            told << alert.messageText() + u'\n' + alert.informativeText();
            return int(Alert::FirstButton);
        });
        enable->trigger();
        Alert::setTestResponder({});
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("\u201cexec lumenswap\u201d")) &&
                     told.first().contains(QStringLiteral("(sway)")) &&
                     told.first().contains(QStringLiteral("xdg-desktop-autostart.target")),
                 qPrintable(told.first()));
        QVERIFY(!QFileInfo::exists(launch.loginEntry()));
        QVERIFY(!enable->isCheckable());
        QVERIFY(!launch.delegate->launchOnLogin());

        // An entry from a session that ran it: the disable item removes it.
        QVERIFY(LoginItems::enable(launch.delegate->helperName(), LoginItems::helperProgramPath()));
        Launch withEntry;
        withEntry.finishPastAlert();
        QAction* remove = withEntry.disableLaunchAtLoginItem();
        QVERIFY(remove->isVisible());
        QVERIFY(!remove->isCheckable());
        remove->trigger();
        QVERIFY(!QFileInfo::exists(withEntry.loginEntry()));
        QVERIFY(!remove->isVisible());

        // On a desktop that runs the entries the interface file's title comes back.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        withEntry.enableLaunchAtLoginItem()->trigger();
        QCOMPARE(withEntry.enableLaunchAtLoginItem()->text(), QStringLiteral("Launch at Login"));
        QCOMPARE(marksUnopened(withEntry), QStringLiteral("on,off"));
        QVERIFY(withEntry.disableLaunchAtLoginItem()->isVisible());
        withEntry.delegate->disableLaunchAtLogin(nullptr);
    }
};

LUMENSWAP_TEST_MAIN(TestLaunchAtLogin)
#include "tst_launchatlogin.moc"
