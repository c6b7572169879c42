#pragma once

#include <QDateTime>
#include <QObject>

#include <optional>

class QSocketNotifier;

// One timer armed for a moment on the wall clock (a CLOCK_REALTIME timerfd, absolute, cancelled
// when the clock is set), read through a socket notifier: it fires at resume when its moment
// passed during a suspend, and tells when the clock was stepped. Nothing wakes up in between.
class WallClockTimer : public QObject {
    Q_OBJECT
public:
    explicit WallClockTimer(QObject* parent = nullptr);
    ~WallClockTimer() override;

    // false when the kernel gave no timer (then arm() does nothing).
    bool isValid() const;
    // Replaces any earlier arming; a moment already past fires at once (on the event loop).
    void arm(const QDateTime& at);
    void disarm();
    std::optional<QDateTime> armedFor() const { return m_armedFor; }

Q_SIGNALS:
    void fired();
    // The clock was set while armed; the timer is disarmed, the caller arms it again.
    void clockChanged();

private:
    void readable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::optional<QDateTime> m_armedFor;
};
