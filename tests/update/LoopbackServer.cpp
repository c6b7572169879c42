#include "LoopbackServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSemaphore>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

namespace {
constexpr qint64 endlessBytes = 64LL * 1024 * 1024;
constexpr qint64 chunkBytes = 64 * 1024;

QByteArray reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}
}  // namespace

// One client connection, living on the server's thread.
class LoopbackConnection : public QObject {
public:
    LoopbackConnection(LoopbackServer* server, QTcpSocket* socket)
        : QObject(socket), m_server(server), m_socket(socket) {
        m_server->connectionOpened(1);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this] { read(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this] { feed(); });
    }
    ~LoopbackConnection() override { m_server->connectionOpened(-1); }

private:
    void read() {
        if (m_answered) {
            m_socket->readAll();
            return;
        }
        m_request += m_socket->readAll();
        if (m_request.size() > 16 * 1024) {
            m_socket->abort();
            return;
        }
        if (!m_request.contains("\r\n\r\n")) {
            return;
        }
        m_answered = true;
        const QList<QByteArray> line = m_request.left(m_request.indexOf("\r\n")).split(' ');
        const QByteArray path = line.value(1);
        const LoopbackServer::Reply reply = m_server->replyFor(path);
        using B = LoopbackServer::Behaviour;
        switch (reply.behaviour) {
            case B::Serve:
                m_socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                                reason(reply.status) + "\r\nContent-Type: application/xml" +
                                "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                                "\r\nConnection: close\r\n\r\n" + reply.body);
                m_socket->disconnectFromHost();
                break;
            case B::Redirect:
                m_socket->write("HTTP/1.1 302 Found\r\nLocation: " + reply.location +
                                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                m_socket->disconnectFromHost();
                break;
            case B::Silent:
                break;
            case B::Drip: {
                m_socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n");
                auto* timer = new QTimer(this);
                QObject::connect(timer, &QTimer::timeout, this, [this] { m_socket->write(" "); });
                timer->start(1000);
                break;
            }
            case B::Endless:
                m_endless = true;
                m_socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
                feed();
                break;
            case B::Close:
                m_socket->abort();
                break;
        }
    }

    // Keeps an endless body flowing as far as the client takes it, up to its size.
    void feed() {
        if (!m_endless || m_socket->bytesToWrite() > chunkBytes) {
            return;
        }
        if (m_sent >= endlessBytes) {
            m_socket->disconnectFromHost();
            m_endless = false;
            return;
        }
        m_socket->write(QByteArray(chunkBytes, ' '));
        m_sent += chunkBytes;
    }

    LoopbackServer* m_server;
    QTcpSocket* m_socket;
    QByteArray m_request;
    bool m_answered = false;
    bool m_endless = false;
    qint64 m_sent = 0;
};

namespace {
class Listener : public QTcpServer {
public:
    Listener(LoopbackServer* server, const QSslConfiguration& tls) : m_server(server), m_tls(tls) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        QTcpSocket* socket = nullptr;
        if (m_tls.isNull()) {
            socket = new QTcpSocket(this);
        } else {
            auto* secure = new QSslSocket(this);
            secure->setSslConfiguration(m_tls);
            // A client that refuses the certificate just goes away.
            QObject::connect(secure, &QSslSocket::sslErrors, secure, [secure] { secure->abort(); });
            socket = secure;
        }
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        new LoopbackConnection(m_server, socket);
        if (auto* secure = qobject_cast<QSslSocket*>(socket)) {
            secure->startServerEncryption();
        }
    }

private:
    LoopbackServer* m_server;
    QSslConfiguration m_tls;
};
}  // namespace

LoopbackServer::LoopbackServer(const QSslConfiguration& tls, quint16 port)
    : m_tls(tls), m_requestedPort(port) {
    start();
    m_ready.acquire();
}

LoopbackServer::~LoopbackServer() {
    quit();
    wait();
}

void LoopbackServer::run() {
    Listener listener(this, m_tls);
    if (listener.listen(QHostAddress::LocalHost, m_requestedPort)) {
        m_port = listener.serverPort();
    }
    m_ready.release();
    if (m_port != 0) {
        exec();
    }
    listener.close();
    // Connections are the listener's children and go with it.
}

QString LoopbackServer::url(const QByteArray& path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls.isNull() ? QStringLiteral("http") : QStringLiteral("https"))
        .arg(m_port)
        .arg(QString::fromLatin1(path));
}

void LoopbackServer::setReply(const QByteArray& path, const Reply& reply) {
    std::lock_guard lock(m_mutex);
    m_replies.insert(path, reply);
}

LoopbackServer::Reply LoopbackServer::replyFor(const QByteArray& path) {
    std::lock_guard lock(m_mutex);
    ++m_counts[path];
    ++m_total;
    return m_replies.value(path, serve("not here", 404));
}

int LoopbackServer::requestCount(const QByteArray& path) const {
    std::lock_guard lock(m_mutex);
    return m_counts.value(path);
}

int LoopbackServer::totalRequests() const {
    std::lock_guard lock(m_mutex);
    return m_total;
}

void LoopbackServer::connectionOpened(int delta) {
    std::lock_guard lock(m_mutex);
    m_open += delta;
}

int LoopbackServer::openConnections() const {
    std::lock_guard lock(m_mutex);
    return m_open;
}

quint16 LoopbackServer::refusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QSslConfiguration LoopbackServer::selfSignedTls(const QString& folder, QString* certificateFile) {
    const QString key = folder + QStringLiteral("/server.key");
    const QString certificate = folder + QStringLiteral("/server.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                   QStringLiteral("-out"), certificate});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        return {};
    }
    QFile keyFile(key);
    QFile certFile(certificate);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly)) {
        return {};
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(&certFile, QSsl::Pem));
    tls.setPrivateKey(QSslKey(&keyFile, QSsl::Ec, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    if (certificateFile) {
        *certificateFile = certificate;
    }
    return tls;
}
