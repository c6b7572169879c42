#pragma once

#include "switch/AppearanceSwitch.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class HookQueue;
class QThread;

// The one owner of the desktop's appearance in the application. Every way of switching (the
// menu item, the window's button, D-Bus, a second launch, and whatever comes later) asks it,
// and it keeps the last known state. Switches and readings run one after another on a thread of
// its own, never on the event loop: a desktop's tool can take a good part of a second. That
// thread runs an event loop of its own, so the desktop's notifications of a change (GSettings,
// kdeglobals, xfconf) reach it there, beside the switches, and GSettings is only ever used
// from it. Results come back on the main thread.
class AppearanceController : public QObject {
    Q_OBJECT
public:
    using Request = AppearanceSwitch::Request;
    using Outcome = AppearanceSwitch::Outcome;

    explicit AppearanceController(QObject* parent = nullptr);
    // Lets a switch in progress finish, so the desktop is never left half switched.
    ~AppearanceController() override;

    // Queues one switch. A switch that changed the appearance has the user's hooks for the new
    // side run, on a thread of their own. Once it is done, on the main thread: the new state is
    // announced, a failure is told once per cause, switchFinished is emitted, then `done` runs.
    void request(Request request, std::function<void(const Outcome&)> done = {});

    // At the end of the run: switches not yet started are dropped, and one in progress is
    // waited for (up to `timeout`), so the desktop is left whole and its record saved. Hooks
    // not yet started are dropped and a running one is ended.
    void finish(std::chrono::milliseconds timeout);

    // Reads the state once, off the event loop, and from then on follows the desktop's own
    // notifications. Safe to call more than once.
    void start();
    // Reads the state again: someone else (the portal) says it may have changed.
    void refresh();

    // The last known state; nullopt until a reading is in (or when none could be made).
    std::optional<bool> dark() const { return m_dark; }
    // Runs `ready` on the main thread with the state once the first reading is in (at once when
    // it is), starting to follow the desktop if it has not yet.
    void whenKnown(std::function<void(std::optional<bool>)> ready);

Q_SIGNALS:
    // The known state changed, by a switch of ours or a change made elsewhere.
    void darkChanged(bool dark);
    // After every switch, on the main thread.
    void switchFinished(bool ok, const QString& reason);

private:
    class Worker;

    Worker* worker();
    void readingArrived(std::optional<bool> dark);
    void update(std::optional<bool> dark);

    QThread* m_thread = nullptr;
    Worker* m_worker = nullptr;  // lives on m_thread
    std::unique_ptr<HookQueue> m_hooks;
    std::atomic<bool> m_finishing{false};
    std::atomic<bool> m_switching{false};
    bool m_started = false;
    bool m_known = false;  // the first reading is in
    std::optional<bool> m_dark;
    std::vector<std::function<void(std::optional<bool>)>> m_waiting;
};
