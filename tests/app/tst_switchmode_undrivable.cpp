#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "support/TestEnvironment.h"

// The toggle on a desktop it cannot drive: nothing changes and nothing is shown.
class TestSwitchModeUndrivable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toggleChangesNothingAndSaysNothing() {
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
        item->trigger();
        item->trigger();
        QCoreApplication::processEvents();
        Alert::setTestResponder({});
        QCOMPARE(alerts, 0);
        QVERIFY(QApplication::topLevelWidgets().size() > 0);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
        QCOMPARE(keyfileContent(), QByteArray());
    }
};

LUMENSWAP_TEST_MAIN(TestSwitchModeUndrivable)
#include "tst_switchmode_undrivable.moc"
