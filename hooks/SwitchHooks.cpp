/*
 * Runs the user's hooks for the dark or light side and tells the user, through Notices, what was
 * refused or failed. SwitchHooks::run lists the folder, reports refusals, then starts the accepted
 * hooks in turn, while describe reads the same listings without starting anything. HookQueue moves
 * run onto a worker thread started by the first switch. m_mutex guards m_pending and m_busy, and
 * the one condition variable wakes both the worker and waitUntilIdle, hence notify_all.
 */
#include "hooks/SwitchHooks.h"

#include "platform/core/Notices.h"

#include <QCoreApplication>

#include <cstring>

namespace SwitchHooks {

namespace {

QString quoted(const QString& text) {
    return u'\u201c' + text + u'\u201d';
}

// Why the hook's run counts as a failure, in a sentence; empty when it went well.
QString failure(const Ran& ran, std::chrono::milliseconds bound) {
    const QString name = quoted(ran.hook.path);
    const HookProcess::Result& result = ran.result;
    switch (result.ending) {
        case HookProcess::Result::Exited:
            return result.exitStatus == 0 ? QString()
                                          : QCoreApplication::translate(
                                                "SwitchHooks", "The hook %1 ended with status %2.")
                                                .arg(name)
                                                .arg(result.exitStatus);
        case HookProcess::Result::Killed:
            return QCoreApplication::translate("SwitchHooks",
                                               "The hook %1 was ended by signal %2 (%3).")
                .arg(name)
                .arg(result.exitStatus)
                .arg(QString::fromLocal8Bit(::strsignal(result.exitStatus)));
        case HookProcess::Result::TimedOut:
            // The bound is divided as a double, so 10000 ms reads as 10 and 2500 ms as 2.5.
            return QCoreApplication::translate(
                       "SwitchHooks", "The hook %1 did not finish within %2 seconds and was ended.")
                .arg(name, QString::number(double(bound.count()) / 1000.0));
        case HookProcess::Result::NotStarted:
            return QCoreApplication::translate("SwitchHooks",
                                               "The hook %1 could not be started (%2).")
                .arg(name, result.startError);
        // A stop was asked for by this program, so the empty text makes tellFailure say nothing.
        case HookProcess::Result::Stopped:
            break;
    }
    return {};
}

void tellFailure(const Ran& ran, std::chrono::milliseconds bound) {
    QString text = failure(ran, bound);
    if (text.isEmpty()) {
        return;
    }
    if (!ran.result.lastLine.isEmpty()) {
        text += u' ' + QCoreApplication::translate("SwitchHooks", "Its last line: %1")
                           .arg(Notices::brief(ran.result.lastLine, Notices::kBriefQuote));
    }
    Notices::report(QStringLiteral("hook:") + ran.hook.path,
                    QCoreApplication::translate("SwitchHooks", "A hook failed"), text);
}

// A refused folder gives one notice and has no hooks listed. A folder that does not exist has
// neither refusal nor hooks, so it passes silently.
void tellRefusals(const HookFolder::Listing& listing) {
    const QString title = QCoreApplication::translate("SwitchHooks", "A hook was not run");
    if (!listing.refusal.isEmpty()) {
        Notices::report(QStringLiteral("hook-refused:") + listing.folder, title,
                        QCoreApplication::translate(
                            "SwitchHooks", "The hooks folder %1 %2, so none of its hooks were run.")
                            .arg(quoted(listing.folder), listing.refusal));
        return;
    }
    for (const HookFolder::Hook& hook : listing.hooks) {
        // Subfolders and files that are not executable are skipped without a notice here; describe
        // still lists them.
        if (hook.unsafe) {
            Notices::report(
                QStringLiteral("hook-refused:") + hook.path, title,
                QCoreApplication::translate("SwitchHooks",
                                            "%1 %2, so it was not run: a hook must be a file "
                                            "you own that no one else can change.")
                    .arg(quoted(hook.path), hook.refusal));
        }
    }
}

QString side(bool dark) {
    return dark ? QStringLiteral("dark") : QStringLiteral("light");
}

}  // namespace

// The bound holds for each hook, not for the whole run: three hooks that all time out at 10 s,
// each also using the 2 s grace, take about 36 s.
Report run(bool dark, std::chrono::milliseconds bound, const std::atomic<bool>* stop) {
    Report report;
    report.listing = HookFolder::list(dark);
    tellRefusals(report.listing);
    for (const HookFolder::Hook& hook : report.listing.hooks) {
        if (!hook.refusal.isEmpty()) {
            continue;
        }
        // Looked at before each start. A hook cut short by the stop is still added to the report,
        // as Stopped, and those after it are absent.
        if (stop && stop->load()) {
            break;
        }
        Ran ran{hook, HookProcess::run(hook.path, hook.program, dark, bound, stop)};
        tellFailure(ran, bound);
        report.ran.push_back(std::move(ran));
    }
    return report;
}

QStringList describe() {
    QStringList lines;
    for (const bool dark : {true, false}) {
        const HookFolder::Listing listing = HookFolder::list(dark);
        const QString label = QStringLiteral("on going ") + side(dark);
        if (!listing.exists) {
            lines << label + QStringLiteral(": none (%1 does not exist)").arg(listing.folder);
            continue;
        }
        if (!listing.refusal.isEmpty()) {
            lines << label + QStringLiteral(": none: %1 %2").arg(listing.folder, listing.refusal);
            continue;
        }
        QStringList runs;
        for (const HookFolder::Hook& hook : listing.hooks) {
            if (hook.refusal.isEmpty()) {
                runs << hook.name;
            }
        }
        lines << label + QStringLiteral(": %1 (in %2)")
                             .arg(runs.isEmpty() ? QStringLiteral("none")
                                                 : runs.join(QStringLiteral(", ")),
                                  listing.folder);
        for (const HookFolder::Hook& hook : listing.hooks) {
            if (!hook.refusal.isEmpty()) {
                lines << QStringLiteral("not run: %1 %2").arg(hook.path, hook.refusal);
            }
        }
    }
    return lines;
}

}  // namespace SwitchHooks

HookQueue::HookQueue(std::chrono::milliseconds bound) : m_bound(bound) {}

HookQueue::~HookQueue() {
    stop();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.clear();
    }
    // Notified again after the mutex was held: a worker that tested m_stopping just before it was
    // set is asleep by now and gets this wake, so the join can end.
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void HookQueue::runAfterSwitch(bool dark) {
    if (m_stopping) {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Switches faster than their hooks: only the side the desktop is on now is worth
        // running once the hooks in progress are done.
        m_pending.clear();
        // If light and then dark are asked for while dark's hooks run, the queue holds light, then
        // dark alone: dark's hooks run a second time and light's not at all.
        m_pending.push_back(dark);
        // Started on the first switch: a start without one has no thread for this.
        if (!m_thread.joinable()) {
            // The new thread blocks on m_mutex until this scope ends, then finds the entry already
            // queued.
            m_thread = std::thread([this] { work(); });
        }
    }
    m_wake.notify_all();
}

// Returns without waiting for the hook to end; the destructor's join does that.
void HookQueue::stop() {
    m_stopping = true;
    m_wake.notify_all();
}

// True at once when nothing was ever queued, false when the timeout passes first. m_busy is needed
// because the queue is already empty while its last entry runs.
bool HookQueue::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_wake.wait_for(lock, timeout, [this] { return m_pending.empty() && !m_busy; });
}

void HookQueue::work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
        if (m_stopping) {
            // Emptied so that waitUntilIdle sees an idle queue instead of waiting out its timeout.
            m_pending.clear();
            m_wake.notify_all();
            return;
        }
        const bool dark = m_pending.front();
        m_pending.pop_front();
        // Set under the same lock as the pop, so no waiter can see an empty queue before the run
        // counts as busy.
        m_busy = true;
        // Hooks can take seconds; with the mutex held, runAfterSwitch would block the switch for
        // that long.
        lock.unlock();
        // The flag that ends this loop also reaches the running hook, so one stop ends both.
        SwitchHooks::run(dark, m_bound, &m_stopping);
        lock.lock();
        m_busy = false;
        m_wake.notify_all();
    }
}
