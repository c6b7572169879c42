#pragma once

#include "hooks/HookFolder.h"
#include "hooks/HookProcess.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// What runs after a switch that changed the appearance, whoever asked for it: the hooks of
// the new side, one after another. A hook that fails or outlives its bound is told once per
// run through Notices, by its name and the last line it printed; one refused for who could
// have written it is told once too. Nothing here changes the switch's own result.
namespace SwitchHooks {

struct Ran {
    HookFolder::Hook hook;
    HookProcess::Result result;
};
struct Report {
    HookFolder::Listing listing;
    std::vector<Ran> ran;
};

// Runs the hooks for `dark` on the calling thread and waits for them.
Report run(bool dark, std::chrono::milliseconds bound = HookProcess::kBound,
           const std::atomic<bool>* stop = nullptr);

// "label: value" lines for --diagnose: each folder, and which of its hooks would run.
QStringList describe();

}  // namespace SwitchHooks

// Runs each switch's hooks on a thread of its own, in the order of the switches, so the
// switch thread and the GUI thread never wait for a user's script. Of the switches made while
// hooks run, only the last one's hooks run after them.
class HookQueue {
public:
    explicit HookQueue(std::chrono::milliseconds bound = HookProcess::kBound);
    // Drops the runs not yet started and ends a hook still running (SIGTERM, then SIGKILL).
    ~HookQueue();
    HookQueue(const HookQueue&) = delete;
    HookQueue& operator=(const HookQueue&) = delete;

    // Safe from any thread.
    void runAfterSwitch(bool dark);
    // From now on nothing more is started, and a hook running is ended.
    void stop();
    // Waits (up to `timeout`) until every run asked for so far is done; whether they are.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    void work();

    const std::chrono::milliseconds m_bound;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<bool> m_pending;  // at most one: the newest switch's side
    bool m_busy = false;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};
