#include "platform/launch/TerminationSignals.h"

#include "platform/storage/UserDefaults.h"

#include <QObject>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define LUMENSWAP_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMENSWAP_LEAK_CHECK 1
#endif
#endif
#ifdef LUMENSWAP_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace TerminationSignals {

namespace {

std::atomic<int> holds{0};
std::atomic<bool> heard{false};  // the event loop has the signal: the shutdown is orderly
int loopChannel[2] = {-1, -1};   // handler → event loop
int watchChannel[2] = {-1, -1};  // handler → watchdog

void onSignal(int signal) {
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] ssize_t written = ::write(loopChannel[1], &byte, 1);
    written = ::write(watchChannel[1], &byte, 1);
    errno = saved;
}

qint64 nowMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Waits for the first signal, gives the event loop its grace, then ends the process.
void watch() {
    char signal = 0;
    for (;;) {
        const ssize_t got = ::read(watchChannel[0], &signal, 1);
        if (got == 1) {
            break;
        }
        if (got == 0 || errno != EINTR) {
            return;
        }
    }
    const qint64 start = nowMs();
    const qint64 end = start + kGraceMs;
    for (qint64 left = kGraceMs; left > 0; left = end - nowMs()) {
        ::poll(nullptr, 0, int(left));
    }
    // An orderly shutdown, and work that must not be cut in half, finish first, for a while.
    while ((heard.load() || holds.load() > 0) && nowMs() - start < kHoldMs) {
        ::poll(nullptr, 0, 10);
    }
    static const char message[] =
        "lumenswap: still busy after the termination signal; ending now (settings are "
        "already saved)\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof(message) - 1);
    ::_exit(128 + signal);
}

}  // namespace

Hold::Hold() {
    ++holds;
}

Hold::~Hold() {
    --holds;
}

void install() {
    if (loopChannel[0] >= 0) {
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, loopChannel) != 0 ||
        ::pipe2(watchChannel, O_CLOEXEC) != 0) {
        return;
    }
    // The handler must never block, whoever does not read.
    ::fcntl(loopChannel[1], F_SETFL, O_NONBLOCK);
    ::fcntl(watchChannel[1], F_SETFL, O_NONBLOCK);
    std::thread(watch).detach();
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

void quitOnSignal(QObject* context, std::function<void()> quit) {
    if (loopChannel[0] < 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(loopChannel[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [quit = std::move(quit)] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(loopChannel[0], &byte, 1);
        heard = true;
        quit();
    });
}

void leave(int status) {
    UserDefaults::standard().synchronize();
    std::fflush(nullptr);
#ifdef LUMENSWAP_LEAK_CHECK
    // What is still reachable from the live objects is not a leak; anything else is.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

}  // namespace TerminationSignals
