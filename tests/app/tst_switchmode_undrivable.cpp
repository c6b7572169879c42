#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "platform/core/Notices.h"
#include "support/TestEnvironment.h"

// The toggle on a desktop it cannot drive: nothing changes, and the user is told why once,
// not at every try.
class TestSwitchModeUndrivable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toggleChangesNothingAndSaysWhyOnce() {
        QList<Notices::Notice> told;
        Notices::setPresenter([&told](const Notices::Notice& notice) { told << notice; });
        Launch launch;
        QVERIFY2(launch.loaded, qPrintable(launch.file.errorString()));
        int alerts = 0;
        launch.finish([](Alert&) { return int(Alert::FirstButton); });
        Alert::setTestResponder([&alerts](Alert&) {
            ++alerts;
            return int(Alert::FirstButton);
        });
        QAction* item = launch.statusMenuItem(QStringLiteral("switchMode:"));
        QVERIFY(item);
        QSignalSpy finished(launch.delegate, &AppDelegate::appearanceSwitchFinished);
        item->trigger();
        item->trigger();
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCoreApplication::processEvents();
        Alert::setTestResponder({});
        QCOMPARE(alerts, 0);
        QVERIFY(QApplication::topLevelWidgets().size() > 0);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
        QCOMPARE(keyfileContent(), QByteArray());
        Notices::setPresenter({});
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().title, QStringLiteral("The appearance was not switched"));
        QVERIFY2(told.first().text.contains(qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
                 qPrintable(told.first().text));
        QVERIFY(told.first().text.contains(QStringLiteral("lumenswap --diagnose")));
    }
};

LUMENSWAP_TEST_MAIN(TestSwitchModeUndrivable)
#include "tst_switchmode_undrivable.moc"
