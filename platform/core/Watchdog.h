#pragma once

#include <chrono>
#include <functional>
#include <memory>

// Ends the process when a step outlives its bound: the way out of a library call that waits
// on a peer without a limit of its own (a bus that stops answering mid-handshake). Past the
// limit, the action runs on the watchdog's thread, says why on stderr and gives the status
// the process then ends with, at once and without clean-up.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds limit, std::function<int()> action);
    // Disarms it.
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void disarm();

private:
    struct State;
    std::shared_ptr<State> m_state;
};
