#include "platform/ui/DisplayProbe.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace DisplayProbe {

namespace {

// What the set-up thread and the one waiting for it share; the last of the two frees it.
struct Attempt {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    xcb_connection_t* connection = nullptr;
    int screen = 0;
};

Answer answerOf(xcb_connection_t* connection) {
    switch (xcb_connection_has_error(connection)) {
        case 0:
            return Answer::Answers;
        case XCB_CONN_CLOSED_PARSE_ERR:
            return Answer::BadName;
        case XCB_CONN_CLOSED_INVALID_SCREEN:
            return Answer::NoScreen;
        default:
            return Answer::Refused;
    }
}

}  // namespace

X11Connection connectX11(const QByteArray& display, std::chrono::milliseconds limit) {
    auto attempt = std::make_shared<Attempt>();
    const auto setUp = [attempt, display] {
        int screen = 0;
        xcb_connection_t* connection =
            xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screen);
        const std::lock_guard<std::mutex> lock(attempt->mutex);
        if (attempt->abandoned) {
            xcb_disconnect(connection);
            return;
        }
        attempt->connection = connection;
        attempt->screen = screen;
        attempt->done = true;
        attempt->finished.notify_one();
    };
    try {
        std::thread(setUp).detach();
    } catch (const std::system_error&) {
        // No thread to spare: set up here, as a client without the bound would.
        setUp();
    }
    std::unique_lock<std::mutex> lock(attempt->mutex);
    if (!attempt->finished.wait_for(lock, limit, [&] { return attempt->done; })) {
        attempt->abandoned = true;
        return {Answer::Silent, nullptr, 0};
    }
    const Answer answer = answerOf(attempt->connection);
    if (answer != Answer::Answers) {
        xcb_disconnect(attempt->connection);
        return {answer, nullptr, 0};
    }
    return {answer, attempt->connection, attempt->screen};
}

Answer probeX11(const QByteArray& display, std::chrono::milliseconds limit) {
    const X11Connection made = connectX11(display, limit);
    if (made.connection) {
        xcb_disconnect(made.connection);
    }
    return made.answer;
}

QByteArray waylandSocket(const QByteArray& display, const QByteArray& runtimeFolder) {
    const QByteArray name = display.isEmpty() ? QByteArray("wayland-0") : display;
    if (name.startsWith('/')) {
        return name;
    }
    return runtimeFolder.startsWith('/') ? runtimeFolder + '/' + name : QByteArray();
}

Answer probeWayland(const QByteArray& socketPath, std::chrono::milliseconds limit) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.isEmpty() || size_t(socketPath.size()) >= sizeof(address.sun_path)) {
        return Answer::BadName;
    }
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return Answer::Refused;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        const int error = errno;
        ::close(fd);
        // A listener whose queue is full took none of the earlier callers either.
        return error == EAGAIN || error == EINPROGRESS ? Answer::Silent : Answer::Refused;
    }
    // wl_display (object 1) sync (opcode 0) with the new callback object 2: twelve bytes in
    // the host's byte order. The compositor answers with the callback's done event.
    const quint32 sync[3] = {1, (12u << 16) | 0u, 2};
    Answer answer = Answer::Refused;
    if (::send(fd, sync, sizeof(sync), MSG_NOSIGNAL) == ssize_t(sizeof(sync))) {
        const QDeadlineTimer deadline(limit);
        answer = Answer::Silent;
        for (;;) {
            pollfd wait{fd, POLLIN, 0};
            const int ready = ::poll(&wait, 1, int(deadline.remainingTime()));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready > 0) {
                char reply[64];
                answer =
                    ::recv(fd, reply, sizeof(reply), 0) > 0 ? Answer::Answers : Answer::Refused;
            }
            break;
        }
    }
    ::close(fd);
    return answer;
}

}  // namespace DisplayProbe
