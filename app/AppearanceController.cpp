#include "app/AppearanceController.h"

#include "hooks/SwitchHooks.h"
#include "platform/appearance/Appearance.h"
#include "platform/launch/TerminationSignals.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include <memory>
#include <utility>

// Everything here runs on the switch thread: the backend that reads the state and its watch on
// the desktop's own notifications are made, used and destroyed there.
class AppearanceController::Worker final : public QObject {
public:
    std::optional<bool> read() { return backend().isDark(); }

    // Calls `changed` on this thread when the desktop says its setting changed; several
    // notifications in a row (two keys of one switch) make one call.
    void follow(std::function<void()> changed) {
        if (m_watch) {
            return;
        }
        m_changed = std::move(changed);
        m_watch = backend().watch([this] {
            if (m_changePending) {
                return;
            }
            m_changePending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_changePending = false;
                    m_changed();
                },
                Qt::QueuedConnection);
        });
    }

    void stop() {
        m_watch.reset();
        m_backend.reset();
    }

private:
    Appearance& backend() {
        if (!m_backend) {
            m_backend = Appearance::current();
        }
        return *m_backend;
    }

    std::unique_ptr<Appearance> m_backend;
    std::unique_ptr<Appearance::Watch> m_watch;
    std::function<void()> m_changed;
    bool m_changePending = false;
};

AppearanceController::AppearanceController(QObject* parent)
    : QObject(parent),
      m_thread(new QThread),
      m_worker(new Worker),
      m_hooks(std::make_unique<HookQueue>()) {
    m_thread->setObjectName(QStringLiteral("appearance switch"));
    m_worker->moveToThread(m_thread);
}

AppearanceController::Worker* AppearanceController::worker() {
    // Started on first use, after the icon is up: nothing of it weighs on the start.
    if (!m_thread->isRunning()) {
        m_thread->start();
    }
    return m_worker;
}

AppearanceController::~AppearanceController() {
    if (!m_thread->isRunning()) {
        delete m_worker;
        delete m_thread;
        return;
    }
    // Queued after every switch asked for, so each of them finishes first.
    Worker* worker = m_worker;
    QThread* thread = m_thread;
    QMetaObject::invokeMethod(
        worker,
        [worker, thread] {
            worker->stop();
            thread->quit();
        },
        Qt::QueuedConnection);
    m_thread->wait();
    delete m_worker;
    delete m_thread;
}

void AppearanceController::request(Request request, std::function<void(const Outcome&)> done) {
    QMetaObject::invokeMethod(
        worker(),
        [this, request, done = std::move(done)] {
            Outcome outcome;
            {
                // A termination signal lets this switch end before the process does. Marked
                // as switching before the check, so finish() either waits for it or it never
                // starts.
                const TerminationSignals::Hold hold;
                m_switching = true;
                if (m_finishing) {
                    m_switching = false;
                    return;
                }
                outcome = AppearanceSwitch::run(request);
                m_switching = false;
            }
            if (outcome.changed) {
                m_hooks->runAfterSwitch(*outcome.dark);
            }
            // Dropped with the controller, which waits for this thread before it goes.
            QMetaObject::invokeMethod(
                this,
                [this, outcome, done] {
                    if (outcome.ok && outcome.dark) {
                        readingArrived(outcome.dark);
                    } else {
                        // Whatever a failed switch left is read again, not guessed.
                        refresh();
                    }
                    if (!outcome.ok) {
                        AppearanceSwitch::reportFailure(outcome);
                    }
                    Q_EMIT switchFinished(outcome.ok, outcome.reason);
                    if (done) {
                        done(outcome);
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void AppearanceController::finish(std::chrono::milliseconds timeout) {
    m_finishing = true;
    const QDeadlineTimer deadline(timeout);
    while (m_switching && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    // A hook is ended rather than left running without the program that started it.
    m_hooks->stop();
    m_hooks->waitUntilIdle(std::chrono::milliseconds(deadline.remainingTime()));
}

void AppearanceController::start() {
    if (m_started) {
        return;
    }
    m_started = true;
    QMetaObject::invokeMethod(
        worker(),
        [this] {
            // Watching first, so a change made while the first reading runs is not missed.
            m_worker->follow([this] {
                const std::optional<bool> dark = m_worker->read();
                QMetaObject::invokeMethod(
                    this, [this, dark] { readingArrived(dark); }, Qt::QueuedConnection);
            });
            const std::optional<bool> dark = m_worker->read();
            QMetaObject::invokeMethod(
                this, [this, dark] { readingArrived(dark); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void AppearanceController::refresh() {
    QMetaObject::invokeMethod(
        worker(),
        [this] {
            const std::optional<bool> dark = m_worker->read();
            QMetaObject::invokeMethod(
                this, [this, dark] { readingArrived(dark); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void AppearanceController::whenKnown(std::function<void(std::optional<bool>)> ready) {
    if (m_known) {
        ready(m_dark);
        return;
    }
    m_waiting.push_back(std::move(ready));
    start();
}

void AppearanceController::readingArrived(std::optional<bool> dark) {
    update(dark);
    if (m_known) {
        return;
    }
    m_known = true;
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& ready : waiting) {
        ready(m_dark);
    }
}

void AppearanceController::update(std::optional<bool> dark) {
    if (!dark || dark == m_dark) {
        return;
    }
    m_dark = dark;
    Q_EMIT darkChanged(*dark);
}
