/*
 * Runs blocks in order, either by posting them to the application's event loop or by draining a
 * list on a worker thread. addOperationWithBlock() counts each block as unfinished before it can
 * run, and the count drops after it returns, which is what waitUntilAllOperationsAreFinished()
 * watches. A worker exists only while there is work: the first block starts one, and it ends when
 * it finds the list empty.
 */
#include "platform/core/OperationQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

struct OperationQueue::State {
    bool main = false;
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Block> pending;
    bool running = false;  // a worker thread is draining the queue
    // Blocks waiting plus the one running, so an empty pending list does not yet mean idle.
    int unfinished = 0;
};

OperationQueue::OperationQueue() : m_state(std::make_shared<State>()) {}

OperationQueue::OperationQueue(MainTag) : m_state(std::make_shared<State>()) {
    m_state->main = true;
}

OperationQueue::~OperationQueue() = default;

OperationQueue& OperationQueue::mainQueue() {
    // Not deleted, so it stays usable while static objects are destroyed at exit.
    static OperationQueue* queue = new OperationQueue(MainTag{});
    return *queue;
}

namespace {
// Runs the queue's blocks one after another until it is empty. The thread holds the
// state, so the queue object may go away meanwhile.
void drain(const std::shared_ptr<OperationQueue::State>& state);
}  // namespace

void OperationQueue::addOperationWithBlock(Block block) {
    const auto state = m_state;
    if (state->main) {
        {
            std::lock_guard lock(state->mutex);
            ++state->unfinished;
        }
        // Queued even when called from the main thread, so the block runs on a later turn of the
        // loop. The application object must exist by now.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [state, block = std::move(block)] {
                block();
                std::lock_guard lock(state->mutex);
                if (--state->unfinished == 0) {
                    state->idle.notify_all();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    bool start = false;
    {
        std::lock_guard lock(state->mutex);
        state->pending.push_back(std::move(block));
        ++state->unfinished;
        // At most one worker drains a queue at a time, which keeps the blocks in order.
        if (!state->running) {
            state->running = true;
            start = true;
        }
    }
    if (start) {
        QThread* thread = QThread::create([state] { drain(state); });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
    }
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
    std::unique_lock lock(m_state->mutex);
    m_state->idle.wait(lock, [this] { return m_state->unfinished == 0; });
}

namespace {
void drain(const std::shared_ptr<OperationQueue::State>& state) {
    for (;;) {
        OperationQueue::Block block;
        {
            std::lock_guard lock(state->mutex);
            // Emptiness is checked and running cleared under one lock: a block added at the same
            // time is either seen here or starts a new worker.
            if (state->pending.empty()) {
                state->running = false;
                return;
            }
            block = std::move(state->pending.front());
            state->pending.pop_front();
        }
        // Run without the lock, so a block may add more blocks to its own queue.
        block();
        std::lock_guard lock(state->mutex);
        if (--state->unfinished == 0) {
            state->idle.notify_all();
        }
    }
}
}  // namespace
