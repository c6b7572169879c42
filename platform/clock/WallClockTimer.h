#pragma once

#include "platform/core/Descriptor.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class QSocketNotifier;

// One timer armed for a moment on the wall clock (a CLOCK_REALTIME timerfd, absolute, cancelled
// when the clock is set), read through a socket notifier. Nothing wakes up in between. The
// kernel treats a resume as a setting of the clock (the wall clock moved on, the monotonic one
// did not), so after a suspend it reports `clockChanged`, and arming again for a moment that
// passed meanwhile fires at once.
class WallClockTimer : public QObject {
    Q_OBJECT
public:
    explicit WallClockTimer(QObject* parent = nullptr);
    ~WallClockTimer() override;

    // false when the kernel gave no timer (then arm() does nothing).
    bool isValid() const;
    // Replaces any earlier arming; a moment already past fires at once (on the event loop).
    // An invalid moment only disarms.
    void arm(const QDateTime& at);
    void disarm();
    std::optional<QDateTime> armedFor() const { return m_armedFor; }

Q_SIGNALS:
    // Once per arming, when its moment came.
    void fired();
    // The clock was set while armed; the timer is disarmed, the caller arms it again.
    void clockChanged();

private:
    void readable();

    Descriptor m_fd;
    QSocketNotifier* m_notifier = nullptr;
    std::optional<QDateTime> m_armedFor;
};
