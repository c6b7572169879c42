#include "platform/clock/WallClockTimer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// Handles what is ready now: a timer's readable descriptor and what its handler posts.
void settle() {
    for (int pass = 0; pass < 4; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

QDateTime fromNow(qint64 msecs) {
    return QDateTime::currentDateTimeUtc().addMSecs(msecs);
}

// A timer that records when its signal came.
struct Watched {
    WallClockTimer timer;
    QSignalSpy fired{&timer, &WallClockTimer::fired};
    QSignalSpy clockChanged{&timer, &WallClockTimer::clockChanged};
    QDateTime firedAt;

    Watched() {
        QObject::connect(&timer, &WallClockTimer::fired, &timer,
                         [this] { firedAt = QDateTime::currentDateTimeUtc(); });
    }
};

// Waits for a second timer armed `msecs` from now: every moment before it has then come,
// and its descriptor was readable when this one's was.
bool waitPast(qint64 msecs) {
    Watched later;
    later.timer.arm(fromNow(msecs));
    const bool came = later.fired.wait(msecs + 5000);
    settle();
    return came;
}

}  // namespace

// The wall-clock timer on the real kernel's timerfd. (The clock being set, which the kernel
// reports as a cancel, would need the machine's clock stepped and is not shown here.)
class TestWallClockTimer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firesOnceAtItsMoment() {
        Watched watched;
        QVERIFY(watched.timer.isValid());
        const QDateTime at = fromNow(300);
        watched.timer.arm(at);
        QCOMPARE(watched.timer.armedFor(), std::optional<QDateTime>(at));

        QVERIFY(watched.fired.wait(5000));
        QVERIFY2(watched.firedAt >= at, qPrintable(watched.firedAt.toString(Qt::ISODateWithMs) +
                                                   " is before " + at.toString(Qt::ISODateWithMs)));
        QCOMPARE(watched.timer.armedFor(), std::nullopt);
        // Read once, and nothing periodic after it.
        QVERIFY(waitPast(300));
        QCOMPARE(watched.fired.count(), 1);
        QCOMPARE(watched.clockChanged.count(), 0);
    }

    void aPastMomentFiresAtOnce_data() {
        QTest::addColumn<QDateTime>("at");
        QTest::newRow("a second ago") << fromNow(-1000);
        QTest::newRow("a day ago") << fromNow(-86400000);
        // Zero seconds and nanoseconds would disarm the kernel's timer.
        QTest::newRow("the epoch") << QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
        QTest::newRow("before the epoch") << QDateTime(QDate(1969, 7, 20), QTime(20, 17), Qt::UTC);
    }
    void aPastMomentFiresAtOnce() {
        QFETCH(QDateTime, at);
        Watched watched;
        watched.timer.arm(at);
        QCOMPARE(watched.fired.count(), 0);  // on the event loop, not inside arm()
        QVERIFY(watched.fired.wait(2000));
        settle();
        QCOMPARE(watched.fired.count(), 1);
        QCOMPARE(watched.timer.armedFor(), std::nullopt);
    }

    void armingAgainReplaces_data() {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("second");
        QTest::newRow("later replaces earlier") << qint64(100) << qint64(500);
        QTest::newRow("earlier replaces later") << qint64(3600000) << qint64(200);
        QTest::newRow("past replaces future") << qint64(3600000) << qint64(-1000);
        QTest::newRow("future replaces past") << qint64(-1000) << qint64(300);
    }
    void armingAgainReplaces() {
        QFETCH(qint64, first);
        QFETCH(qint64, second);
        Watched watched;
        watched.timer.arm(fromNow(first));
        const QDateTime at = fromNow(second);
        watched.timer.arm(at);
        QCOMPARE(watched.timer.armedFor(), std::optional<QDateTime>(at));

        QVERIFY(watched.fired.wait(5000));
        QVERIFY2(watched.firedAt >= at, qPrintable(watched.firedAt.toString(Qt::ISODateWithMs) +
                                                   " is before " + at.toString(Qt::ISODateWithMs)));
        QVERIFY(waitPast(200));
        QCOMPARE(watched.fired.count(), 1);
    }

    void disarmingStopsIt_data() {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("byInvalidMoment");
        QTest::newRow("due later") << qint64(200) << false;
        QTest::newRow("due already") << qint64(-1000) << false;
        QTest::newRow("by an invalid moment") << qint64(200) << true;
    }
    void disarmingStopsIt() {
        QFETCH(qint64, offset);
        QFETCH(bool, byInvalidMoment);
        Watched watched;
        watched.timer.arm(fromNow(offset));
        if (byInvalidMoment) {
            watched.timer.arm(QDateTime());
        } else {
            watched.timer.disarm();
        }
        QCOMPARE(watched.timer.armedFor(), std::nullopt);
        QVERIFY(waitPast(std::max<qint64>(0, offset) + 300));
        QCOMPARE(watched.fired.count(), 0);

        // It can be armed again.
        watched.timer.arm(fromNow(-1));
        QVERIFY(watched.fired.wait(2000));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestWallClockTimer)
#include "tst_wallclocktimer.moc"
