#include "platform/ui/BarBackground.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// i3's IPC: "i3-ipc", the payload's length and the message type (native byte order), then
// the payload; replies come in the same frame.
constexpr char kMagic[] = "i3-ipc";
constexpr qsizetype kHeader = 6 + 4 + 4;
constexpr quint32 kGetBarConfig = 6;
constexpr int kAnswerWithinMs = 1000;
constexpr qsizetype kMaxReply = 1 << 20;

}  // namespace

BarBackground::BarBackground() = default;

BarBackground::~BarBackground() {
    m_notifier.reset();
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

bool BarBackground::ask() {
    QByteArray path = qgetenv("SWAYSOCK");
    if (path.isEmpty()) {
        path = qgetenv("I3SOCK");
    }
    sockaddr_un address{};
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0 ||
        ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Told on a later turn, as an answer would be.
        QTimer::singleShot(0, this, [this] { finish(std::nullopt); });
        return true;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &BarBackground::readReplies);
    QTimer::singleShot(kAnswerWithinMs, this, [this] { finish(std::nullopt); });
    send({});
    return true;
}

// A local socket takes a few bytes at once.
void BarBackground::send(const QByteArray& payload) {
    QByteArray message(kMagic, 6);
    const quint32 length = quint32(payload.size());
    message.append(reinterpret_cast<const char*>(&length), 4);
    message.append(reinterpret_cast<const char*>(&kGetBarConfig), 4);
    message.append(payload);
    if (::send(m_socket, message.constData(), size_t(message.size()), MSG_NOSIGNAL) !=
        message.size()) {
        finish(std::nullopt);
    }
}

void BarBackground::readReplies() {
    char buffer[4096];
    while (m_socket >= 0) {
        const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (got > 0) {
            m_received.append(buffer, got);
            continue;
        }
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            finish(std::nullopt);
            return;
        }
        break;
    }
    if (m_received.size() > kMaxReply + kHeader) {
        finish(std::nullopt);
        return;
    }
    if (m_received.size() < kHeader) {
        return;
    }
    quint32 length = 0;
    std::memcpy(&length, m_received.constData() + 6, 4);
    if (!m_received.startsWith(kMagic) || length > kMaxReply) {
        finish(std::nullopt);
        return;
    }
    if (m_received.size() < kHeader + qsizetype(length)) {
        return;
    }
    const QByteArray reply = m_received.mid(kHeader, length);
    m_received.remove(0, kHeader + length);
    if (!m_askedForColours) {
        const QByteArray bar = firstBar(reply);
        if (bar.isEmpty()) {
            finish(std::nullopt);
            return;
        }
        m_askedForColours = true;
        send(bar);
        return;
    }
    finish(background(reply));
}

void BarBackground::finish(std::optional<QColor> background) {
    if (m_answered) {
        return;
    }
    m_answered = true;
    m_notifier.reset();
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    Q_EMIT answered(background);
}

QByteArray BarBackground::firstBar(const QByteArray& barIds) {
    const QJsonArray ids = QJsonDocument::fromJson(barIds).array();
    return ids.isEmpty() ? QByteArray() : ids.first().toString().toUtf8();
}

std::optional<QColor> BarBackground::background(const QByteArray& barConfig) {
    const QJsonObject bar = QJsonDocument::fromJson(barConfig).object();
    const QString command = bar.value(QLatin1String("swaybar_command")).toString();
    if (!command.isEmpty() && !command.contains(QLatin1String("swaybar"))) {
        return std::nullopt;
    }
    QString text =
        bar.value(QLatin1String("colors")).toObject().value(QLatin1String("background")).toString();
    if (text.size() == 9) {
        text.chop(2);  // the alpha of #rrggbbaa
    }
    const QColor colour = QColor::fromString(text);
    if (text.size() != 7 || !colour.isValid()) {
        return std::nullopt;
    }
    return colour;
}
