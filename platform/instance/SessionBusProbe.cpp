#include "platform/instance/SessionBusProbe.h"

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

void appendUint32(QByteArray& message, quint32 value) {
    for (int i = 0; i < 4; ++i) {
        message += char((value >> (8 * i)) & 0xff);
    }
}

void pad(QByteArray& message, int alignment) {
    while (message.size() % alignment != 0) {
        message += '\0';
    }
}

// The bus daemon's Hello call, the first message every client sends (little-endian).
QByteArray helloMessage() {
    QByteArray message("l\x01\x00\x01", 4);  // method call, no flags, protocol 1
    appendUint32(message, 0);                // no body
    appendUint32(message, 1);                // serial
    const qsizetype lengthAt = message.size();
    appendUint32(message, 0);
    const qsizetype fieldsAt = message.size();
    const auto field = [&](char code, char type, const QByteArray& value) {
        pad(message, 8);
        message += code;
        message += QByteArray("\x01", 1) + type + QByteArray(1, '\0');
        pad(message, 4);
        appendUint32(message, quint32(value.size()));
        message += value + QByteArray(1, '\0');
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(6, 's', "org.freedesktop.DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    const quint32 length = quint32(message.size() - fieldsAt);
    for (int i = 0; i < 4; ++i) {
        message[lengthAt + i] = char((length >> (8 * i)) & 0xff);
    }
    pad(message, 8);
    return message;
}

// Waits until the peer sends something (appended to *got) or the deadline passes.
Step awaitReply(int fd, const QDeadlineTimer& deadline, QByteArray* got) {
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return Step::Silent;
        }
        char reply[256];
        const ssize_t size = ::recv(fd, reply, sizeof(reply), 0);
        if (size <= 0) {
            return Step::Refused;
        }
        got->append(reply, size);
        return Step::Answered;
    }
}

bool sendAll(int fd, const QByteArray& data) {
    return ::send(fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL) == data.size();
}

// Goes as far as a client's first call: the authentication, then Hello. A bus that stops
// answering anywhere on that way would hold the toolkit's own connection without end.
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
    const QByteArray uid = QByteArray::number(qulonglong(::geteuid())).toHex();
    QByteArray reply;
    Step step = sendAll(fd, QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n") ? Step::Answered
                                                                                   : Step::Refused;
    while (step == Step::Answered && !reply.contains("\r\n")) {
        step = awaitReply(fd, deadline, &reply);
    }
    // Only an accepted authentication goes on; a refusal is an answer too.
    if (step == Step::Answered && reply.startsWith("OK ")) {
        reply.clear();
        step = sendAll(fd, "BEGIN\r\n" + helloMessage()) ? awaitReply(fd, deadline, &reply)
                                                         : Step::Refused;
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
    // Clients read an empty address as none.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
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

QByteArray sessionAddress() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
               ? qgetenv("DBUS_SESSION_BUS_ADDRESS")
               : "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus";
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

namespace {
QByteArray g_silenced;
constexpr char kNoBus[] = "unix:path=/dev/null";
}  // namespace

Answer avoidMuteSessionBus(int timeoutMs, const char* missing) {
    const Answer answer = probe(sessionEndpoints(), timeoutMs);
    if (answer == Answer::Mute) {
        g_silenced = sessionAddress();
        std::fprintf(stderr,
                     "lumenswap: the session bus (%s) does not answer; going on without it (%s)\n",
                     g_silenced.constData(), missing);
        std::fflush(stderr);
        // An address where nothing can listen makes every D-Bus client fail at once. (An
        // empty one reads as unset: clients then start a bus of their own for the display.)
        qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBus);
    }
    return answer;
}

QByteArray silencedAddress() {
    return g_silenced;
}

}  // namespace SessionBusProbe
