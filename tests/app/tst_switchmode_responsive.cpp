#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "platform/core/OperationQueue.h"
#include "platform/appearance/tst_appearance_stand_in.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>

#include <sys/stat.h>

// While the desktop's tool runs, the GUI thread goes on: the menu and windows stay responsive.
// A plasma-apply-colorscheme stand-in holds the switch until the test lets it go
// (XDG_CURRENT_DESKTOP=KDE comes from the test's environment).
class TestSwitchModeResponsive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guiThreadRunsWhileTheToolDoes() {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString started = bin.filePath(QStringLiteral("started"));
        const QString gate = bin.filePath(QStringLiteral("gate"));
        QCOMPARE(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
        // Says it started, waits at the gate, then applies the scheme as Plasma's tool does.
        QVERIFY(StandIn::install(
            bin.path(), QStringLiteral("plasma-apply-colorscheme"),
            "touch '" + QFile::encodeName(started) + "'\nread line < '" + QFile::encodeName(gate) +
                "'\nprintf '[Colors:Window]\\nBackgroundNormal=41,44,48\\n' "
                "> \"$XDG_CONFIG_HOME/kdeglobals\"\n"
                "echo \"Successfully applied the color scheme $1 to your current Plasma "
                "session\"\n"));
        qputenv("PATH", QFile::encodeName(bin.path()));

        Launch launch;
        QAction* item = launch.statusMenuItem(QStringLiteral("switchMode:"));
        QVERIFY(item);
        QSignalSpy finished(launch.delegate, &AppDelegate::appearanceSwitchFinished);
        item->trigger();
        QTRY_VERIFY(QFile::exists(started));
        bool mainThreadRan = false;
        OperationQueue::mainQueue().addOperationWithBlock([&] { mainThreadRan = true; });
        QTRY_VERIFY(mainThreadRan);
        QCOMPARE(finished.size(), 0);  // the tool is still waiting

        QFile open(gate);
        QVERIFY(open.open(QIODevice::WriteOnly));
        open.write("go\n");
        open.close();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
    }
};

LUMENSWAP_TEST_MAIN(TestSwitchModeResponsive)
#include "tst_switchmode_responsive.moc"
