#pragma once

#include <functional>

class QObject;

// SIGTERM, SIGINT and SIGHUP end the program the way the Quit item does, through the
// event loop, so the delegate hears of it. The loop may never hear (the main thread is
// stuck in a call that does not return): a watchdog thread then ends the process a moment
// later. Nothing is lost that way: every setting is on disk by the time it changes.
namespace TerminationSignals {

// How long the event loop has to hear the signal before the main thread counts as stuck.
constexpr int kGraceMs = 900;
// How long the process may take to end after a signal once the loop has heard it (an
// orderly shutdown is under way, however slow the machine), or while a piece of work that
// must not be cut in half (a switch of the appearance) is in progress.
constexpr int kHoldMs = 5000;

// While one exists, the watchdog lets the process finish the work it stands for, up to
// kHoldMs after the signal, before it ends the process. Safe from any thread.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

// Before the application object exists, so a signal during its construction counts too.
void install();

// On the main thread, once the application object exists: quit runs there on a signal.
void quitOnSignal(QObject* context, std::function<void()> quit);

// Ends the process now with status, without tearing the toolkit down: pending settings
// are written, output is flushed, and under LeakSanitizer the leak check still runs.
[[noreturn]] void leave(int status);

}  // namespace TerminationSignals
