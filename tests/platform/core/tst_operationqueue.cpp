#include "platform/core/OperationQueue.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// What the blocks of one test saw, shared with blocks that may outlive the test's queue.
struct Record {
    QMutex mutex;
    QList<int> order;
    QList<QThread*> threads;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};

    void add(int i) {
        if (inside.fetch_add(1) != 0) {
            overlapped = true;
        }
        {
            QMutexLocker lock(&mutex);
            order.append(i);
            threads.append(QThread::currentThread());
        }
        inside.fetch_sub(1);
    }
    int count() {
        QMutexLocker lock(&mutex);
        return int(order.size());
    }
};

QList<int> range(int n) {
    QList<int> list;
    for (int i = 0; i < n; ++i) {
        list.append(i);
    }
    return list;
}

}  // namespace

class TestOperationQueue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mainQueueRunsInOrderOnceTheLoopRuns() {
        auto record = std::make_shared<Record>();
        for (int i = 0; i < 5; ++i) {
            OperationQueue::mainQueue().addOperationWithBlock([record, i] { record->add(i); });
        }
        // Nothing runs inside addOperationWithBlock itself.
        QCOMPARE(record->count(), 0);

        QTRY_COMPARE(record->count(), 5);
        QCOMPARE(record->order, range(5));
        for (QThread* thread : record->threads) {
            QCOMPARE(thread, QCoreApplication::instance()->thread());
        }
    }

    void workerQueueRunsOneAtATimeOffTheMainThread() {
        auto record = std::make_shared<Record>();
        OperationQueue queue;
        for (int i = 0; i < 200; ++i) {
            queue.addOperationWithBlock([record, i] { record->add(i); });
        }
        queue.waitUntilAllOperationsAreFinished();

        QCOMPARE(record->order, range(200));
        QVERIFY(!record->overlapped);
        for (QThread* thread : record->threads) {
            QVERIFY(thread != QCoreApplication::instance()->thread());
        }
    }

    // Blocks added while the worker is busy, from outside and from a block, join the line.
    void blocksAddedWhileBusyRunAfterTheOthers() {
        auto record = std::make_shared<Record>();
        auto gate = std::make_shared<QSemaphore>();
        OperationQueue queue;
        queue.addOperationWithBlock([record, gate, &queue] {
            gate->acquire();
            record->add(0);
            queue.addOperationWithBlock([record] { record->add(3); });
        });
        queue.addOperationWithBlock([record] { record->add(1); });
        queue.addOperationWithBlock([record] { record->add(2); });
        gate->release();
        QTRY_COMPARE(record->count(), 4);
        queue.waitUntilAllOperationsAreFinished();

        QCOMPARE(record->order, range(4));
        QVERIFY(!record->overlapped);
    }

    void waitReturnsOnlyWhenEveryBlockHasRun() {
        auto record = std::make_shared<Record>();
        auto gate = std::make_shared<QSemaphore>();
        OperationQueue queue;
        queue.waitUntilAllOperationsAreFinished();  // an idle queue does not block

        queue.addOperationWithBlock([gate] { gate->acquire(); });
        for (int i = 0; i < 20; ++i) {
            queue.addOperationWithBlock([record, i] { record->add(i); });
        }
        std::thread opener([gate] { gate->release(); });
        queue.waitUntilAllOperationsAreFinished();
        opener.join();

        QCOMPARE(record->count(), 20);
    }

    void destroyedQueueFinishesItsBlocks() {
        auto record = std::make_shared<Record>();
        auto gate = std::make_shared<QSemaphore>();
        auto queue = std::make_unique<OperationQueue>();
        queue->addOperationWithBlock([record, gate] {
            gate->acquire();
            record->add(0);
        });
        queue->addOperationWithBlock([record] { record->add(1); });
        queue.reset();
        gate->release();

        QTRY_COMPARE(record->count(), 2);
        QCOMPARE(record->order, range(2));
    }

    // The update checker's pattern: work on a worker, the answer back on the main thread.
    void workerHandsItsResultToTheMainQueue() {
        auto answer = std::make_shared<std::atomic<int>>(0);
        auto answeredOn = std::make_shared<std::atomic<QThread*>>(nullptr);
        auto workedOn = std::make_shared<std::atomic<QThread*>>(nullptr);
        OperationQueue worker;
        worker.addOperationWithBlock([answer, answeredOn, workedOn] {
            *workedOn = QThread::currentThread();
            const int result = 6 * 7;
            OperationQueue::mainQueue().addOperationWithBlock([answer, answeredOn, result] {
                *answeredOn = QThread::currentThread();
                *answer = result;
            });
        });

        QTRY_COMPARE(answer->load(), 42);
        QCOMPARE(answeredOn->load(), QCoreApplication::instance()->thread());
        QVERIFY(workedOn->load() != QCoreApplication::instance()->thread());
    }

    // Another thread may wait for the main queue while the main thread's loop runs it.
    void waitingForTheMainQueueFromAnotherThread() {
        auto record = std::make_shared<Record>();
        std::atomic<bool> waited{false};
        std::atomic<int> seenAfterWait{-1};
        std::thread other([&] {
            for (int i = 0; i < 3; ++i) {
                OperationQueue::mainQueue().addOperationWithBlock([record, i] { record->add(i); });
            }
            OperationQueue::mainQueue().waitUntilAllOperationsAreFinished();
            seenAfterWait = record->count();
            waited = true;
        });
        QTRY_VERIFY(waited);
        other.join();

        QCOMPARE(seenAfterWait.load(), 3);
        QCOMPARE(record->order, range(3));
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestOperationQueue)
#include "tst_operationqueue.moc"
