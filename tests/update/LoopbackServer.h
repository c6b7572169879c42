#pragma once

#include <QByteArray>
#include <QHash>
#include <QSemaphore>
#include <QSslConfiguration>
#include <QString>
#include <QThread>

#include <mutex>

class QTcpServer;

// A small HTTP/1.1 server on 127.0.0.1 for the update tests, on a thread of its own so
// that a fetch on the test's main thread can reach it. Each path answers as set, and
// requests are counted per path. With a TLS configuration it speaks HTTPS.
class LoopbackServer : public QThread {
    Q_OBJECT
public:
    enum class Behaviour {
        Serve,     // status and body
        Redirect,  // 302 to location
        Silent,    // reads the request and never answers
        Drip,      // headers, then one byte of the body a second
        Endless,   // 64 MiB without a length, as fast as the client reads
        Close,     // closes the connection without a word
    };
    struct Reply {
        Behaviour behaviour = Behaviour::Serve;
        QByteArray body;
        QByteArray location;
        int status = 200;
    };
    static Reply serve(const QByteArray& body, int status = 200) {
        return {Behaviour::Serve, body, {}, status};
    }
    static Reply redirect(const QByteArray& location) {
        return {Behaviour::Redirect, {}, location, 302};
    }
    static Reply behaving(Behaviour behaviour) { return {behaviour, {}, {}, 200}; }

    // Port 0: any free port.
    explicit LoopbackServer(const QSslConfiguration& tls = QSslConfiguration(), quint16 port = 0);
    ~LoopbackServer() override;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // http(s)://127.0.0.1:<port><path>
    QString url(const QByteArray& path) const;

    void setReply(const QByteArray& path, const Reply& reply);
    int requestCount(const QByteArray& path) const;
    int totalRequests() const;
    // Connections that are open right now.
    int openConnections() const;

    // A loopback port that nothing listens on (taken and given back).
    static quint16 refusedPort();
    // A certificate for 127.0.0.1 made with openssl in the folder, its own authority;
    // null when openssl failed. The certificate file is the one to trust.
    static QSslConfiguration selfSignedTls(const QString& folder, QString* certificateFile);

protected:
    void run() override;

private:
    friend class LoopbackConnection;
    Reply replyFor(const QByteArray& path);
    void connectionOpened(int delta);

    QSslConfiguration m_tls;
    quint16 m_requestedPort;
    quint16 m_port = 0;
    QSemaphore m_ready;
    mutable std::mutex m_mutex;
    QHash<QByteArray, Reply> m_replies;
    QHash<QByteArray, int> m_counts;
    int m_total = 0;
    int m_open = 0;
};
Q_DECLARE_METATYPE(LoopbackServer::Reply)
