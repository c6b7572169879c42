#include "platform/clock/WallClockTimer.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

WallClockTimer::WallClockTimer(QObject* parent)
    : QObject(parent), m_fd(::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (!m_fd.valid()) {
        return;
    }
    m_notifier = new QSocketNotifier(m_fd.get(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WallClockTimer::readable);
}

WallClockTimer::~WallClockTimer() {
    // The notifier goes before the descriptor it watches is closed.
    delete m_notifier;
}

bool WallClockTimer::isValid() const {
    return m_fd.valid();
}

void WallClockTimer::arm(const QDateTime& at) {
    if (!isValid()) {
        return;
    }
    if (!at.isValid()) {
        disarm();
        return;
    }
    itimerspec expiry{};
    const qint64 msecs = at.toMSecsSinceEpoch();
    // A zero it_value would disarm: the epoch and anything before it become its first
    // nanosecond, which is as past as they are.
    if (msecs <= 0) {
        expiry.it_value.tv_nsec = 1;
    } else {
        expiry.it_value.tv_sec = time_t(msecs / 1000);
        expiry.it_value.tv_nsec = long(msecs % 1000) * 1000000L;
    }
    // ECANCELED: the clock was set since the last arming and nobody read it yet. The new
    // arming is in place all the same (the kernel starts the timer before it says so), and
    // the caller computed it on the clock as it is now.
    if (::timerfd_settime(m_fd.get(), TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry,
                          nullptr) == 0 ||
        errno == ECANCELED) {
        m_armedFor = at;
    } else {
        disarm();
    }
}

void WallClockTimer::disarm() {
    if (isValid()) {
        const itimerspec zero{};
        ::timerfd_settime(m_fd.get(), 0, &zero, nullptr);
    }
    m_armedFor.reset();
}

void WallClockTimer::readable() {
    std::uint64_t expirations = 0;
    ssize_t got;
    do {
        got = ::read(m_fd.get(), &expirations, sizeof(expirations));
    } while (got < 0 && errno == EINTR);
    if (got < 0 && errno == ECANCELED) {
        // The kernel leaves the old expiry running after a cancel: stop it, so that only the
        // caller's new arming can fire.
        disarm();
        Q_EMIT clockChanged();
        return;
    }
    // EAGAIN: an arming or disarming between the wake-up and this read took the expiry back.
    if (got != ssize_t(sizeof(expirations)) || expirations == 0) {
        return;
    }
    m_armedFor.reset();
    Q_EMIT fired();
}
