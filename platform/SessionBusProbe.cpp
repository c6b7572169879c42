#include "platform/SessionBusProbe.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace SessionBusProbe {

namespace {

// D-Bus address values escape bytes as %XX.
QByteArray unescape(const QByteArray& value) {
    return QByteArray::fromPercentEncoding(value);
}

enum class Step { Answered, Silent, Refused };

Step ask(const Endpoint& endpoint, const QDeadlineTimer& deadline) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return Step::Refused;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = endpoint.abstract ? 1 : 0;
    if (endpoint.path.isEmpty() ||
        size_t(endpoint.path.size()) + offset >= sizeof(address.sun_path)) {
        ::close(fd);
        return Step::Refused;
    }
    std::memcpy(address.sun_path + offset, endpoint.path.constData(), size_t(endpoint.path.size()));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset +
                                       size_t(endpoint.path.size()) + (endpoint.abstract ? 0 : 1));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        // A listener whose queue is full never took the earlier callers either.
        return error == EAGAIN || error == EINPROGRESS ? Step::Silent : Step::Refused;
    }
    // The first step of every client: a NUL, then an AUTH command. Any reply line counts.
    const QByteArray uid = QByteArray::number(qulonglong(::geteuid())).toHex();
    const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
    if (::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) != hello.size()) {
        ::close(fd);
        return Step::Refused;
    }
    Step step = Step::Silent;
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready > 0) {
            char reply[64];
            const ssize_t got = ::recv(fd, reply, sizeof(reply), 0);
            step = got > 0 ? Step::Answered : Step::Refused;
        }
        break;
    }
    ::close(fd);
    return step;
}

}  // namespace

QList<Endpoint> unixEndpoints(const QByteArray& address) {
    QList<Endpoint> endpoints;
    for (const QByteArray& entry : address.split(';')) {
        const qsizetype colon = entry.indexOf(':');
        if (colon < 0 || entry.left(colon) != "unix") {
            continue;
        }
        for (const QByteArray& pair : entry.mid(colon + 1).split(',')) {
            const qsizetype equals = pair.indexOf('=');
            const QByteArray key = pair.left(equals);
            if (equals > 0 && (key == "path" || key == "abstract")) {
                endpoints.append({key == "abstract", unescape(pair.mid(equals + 1))});
            }
        }
    }
    return endpoints;
}

QList<Endpoint> sessionEndpoints() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        return unixEndpoints(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    }
    // What clients use when the variable is unset: the runtime folder's bus socket.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    const QByteArray socket = runtime + "/bus";
    if (runtime.startsWith('/') && ::stat(socket.constData(), &info) == 0 &&
        S_ISSOCK(info.st_mode)) {
        return {{false, socket}};
    }
    return {};
}

Answer probe(const QList<Endpoint>& endpoints, int timeoutMs) {
    if (endpoints.isEmpty()) {
        return Answer::Unknown;
    }
    const QDeadlineTimer deadline(timeoutMs);
    // Clients take the first endpoint that connects.
    for (const Endpoint& endpoint : endpoints) {
        switch (ask(endpoint, deadline)) {
            case Step::Answered:
                return Answer::Answers;
            case Step::Silent:
                return Answer::Mute;
            case Step::Refused:
                break;
        }
    }
    return Answer::Unreachable;
}

Answer avoidMuteSessionBus(int timeoutMs) {
    const Answer answer = probe(sessionEndpoints(), timeoutMs);
    if (answer == Answer::Mute) {
        const QByteArray address = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
                                       ? qgetenv("DBUS_SESSION_BUS_ADDRESS")
                                       : qgetenv("XDG_RUNTIME_DIR") + "/bus";
        std::fprintf(stderr,
                     "lumenswap: the session bus (%s) does not answer; going on without it "
                     "(no desktop notifications or accessibility; the tray through X11 only)\n",
                     address.constData());
        std::fflush(stderr);
        // An empty address makes every D-Bus client fail at once rather than wait.
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(""));
    }
    return answer;
}

}  // namespace SessionBusProbe
