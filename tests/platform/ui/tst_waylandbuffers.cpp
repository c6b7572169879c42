#include <QApplication>
#include <QtTest>

#include "platform/ui/WaylandBuffers.h"
#include "support/TestEnvironment.h"

#include <QProcessEnvironment>

class TestWaylandBuffers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theUsersValueWins_data();
    void theUsersValueWins();
};

// In the process, around the application object (here offscreen): the toolkit sees the
// choice while it starts, and nothing of ours is left for the programs started from here.
void TestWaylandBuffers::theUsersValueWins_data() {
    QTest::addColumn<bool>("userSet");
    QTest::addColumn<QByteArray>("userValue");
    QTest::addColumn<QByteArray>("duringStart");  // "-": unset

    QTest::newRow("unset: shared memory, then gone") << false << QByteArray() << QByteArray("shm");
    QTest::newRow("the user's integration")
        << true << QByteArray("wayland-egl") << QByteArray("wayland-egl");
    QTest::newRow("set empty by the user") << true << QByteArray("") << QByteArray("");
}

void TestWaylandBuffers::theUsersValueWins() {
    QFETCH(bool, userSet);
    QFETCH(QByteArray, userValue);
    QFETCH(QByteArray, duringStart);

    TestEnvironment environment;
    if (userSet) {
        environment.set(WaylandBuffers::kVariable, userValue);
    } else {
        environment.unset(WaylandBuffers::kVariable);
    }
    WaylandBuffers::beforeApplication();
    QVERIFY(qEnvironmentVariableIsSet(WaylandBuffers::kVariable));
    QCOMPARE(qgetenv(WaylandBuffers::kVariable), duringStart);
    WaylandBuffers::afterApplication();
    QCOMPARE(qEnvironmentVariableIsSet(WaylandBuffers::kVariable), userSet);
    QCOMPARE(qgetenv(WaylandBuffers::kVariable), userValue);
    // What a started program inherits.
    QCOMPARE(QProcessEnvironment::systemEnvironment().contains(
                 QString::fromLatin1(WaylandBuffers::kVariable)),
             userSet);
}

LUMENSWAP_TEST_MAIN(TestWaylandBuffers)
#include "tst_waylandbuffers.moc"
