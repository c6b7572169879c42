#include "platform/core/Watchdog.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

struct Watchdog::State {
    std::mutex mutex;
    std::condition_variable changed;
    bool disarmed = false;
};

Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<int()> action)
    : m_state(std::make_shared<State>()) {
    // The thread shares the state, so a disarmed watchdog's thread may end after the object.
    try {
        std::thread([state = m_state, limit, action = std::move(action)] {
            std::unique_lock<std::mutex> lock(state->mutex);
            if (state->changed.wait_for(lock, limit, [&] { return state->disarmed; })) {
                return;
            }
            const int status = action();
            std::fflush(nullptr);
            std::_Exit(status);
        }).detach();
    } catch (const std::system_error&) {
        // Without a thread to spare the step runs unguarded, as it would without a watchdog.
    }
}

Watchdog::~Watchdog() {
    disarm();
}

void Watchdog::disarm() {
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->disarmed = true;
    }
    m_state->changed.notify_one();
}
