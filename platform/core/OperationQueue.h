#pragma once

#include <functional>
#include <memory>

// Blocks run in order on the main thread's event loop (mainQueue()) or on a worker
// thread of their own queue. A queue that is destroyed lets the blocks it holds finish.
class OperationQueue {
public:
    using Block = std::function<void()>;

    OperationQueue();
    ~OperationQueue();
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    static OperationQueue& mainQueue();

    void addOperationWithBlock(Block block);
    // Waits until every block added so far has run. Never call it on the main queue
    // from the main thread.
    void waitUntilAllOperationsAreFinished();

    struct State;

private:
    struct MainTag {};
    explicit OperationQueue(MainTag);
    std::shared_ptr<State> m_state;
};
