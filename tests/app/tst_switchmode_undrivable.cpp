#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "support/TestEnvironment.h"

// The toggle on a desktop it cannot drive: nothing changes, and the user is told why once,
// not at every try: in an alert, as there is no notification server on the test's bus.
class TestSwitchModeUndrivable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toggleChangesNothingAndSaysWhyOnce() {
        Launch launch;
        QVERIFY2(launch.loaded, qPrintable(launch.file.errorString()));
        launch.finish([](Alert&) { return int(Alert::FirstButton); });
        QStringList told;
        Alert::setTestResponder([&told](Alert& alert) {
            told << alert.messageText() + u'|' + alert.informativeText();
            return int(Alert::FirstButton);
        });
        QAction* item = launch.statusMenuItem(QStringLiteral("switchMode:"));
        QVERIFY(item);
        QSignalSpy finished(launch.delegate, &AppDelegate::appearanceSwitchFinished);
        item->trigger();
        item->trigger();
        QVERIFY(told.isEmpty());
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QTRY_COMPARE(told.size(), 1);
        QCoreApplication::processEvents();
        Alert::setTestResponder({});
        QCOMPARE(told.size(), 1);
        QCOMPARE(keyfileContent(), QByteArray());
        QVERIFY(told.first().startsWith(QStringLiteral("The appearance was not switched|")));
        QVERIFY2(told.first().contains(qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
                 qPrintable(told.first()));
        QVERIFY(told.first().contains(QStringLiteral("lumenswap --diagnose")));
    }
};

LUMENSWAP_TEST_MAIN(TestSwitchModeUndrivable)
#include "tst_switchmode_undrivable.moc"
