// Serves one release list on a fixed loopback port for the end-to-end update run, and
// prints "requests N" whenever another request for it arrives.
//
// Usage: release_server <port> <path> <list file> <seconds to live>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

#include "LoopbackServer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: release_server <port> <path> <list file> <seconds>\n");
        return 1;
    }
    QFile list(args.at(3));
    if (!list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "release_server: cannot read %s\n", qPrintable(args.at(3)));
        return 1;
    }
    const QByteArray path = args.at(2).toUtf8();
    LoopbackServer server(QSslConfiguration(), quint16(args.at(1).toUInt()));
    if (!server.isListening()) {
        std::fprintf(stderr, "release_server: port %s is taken\n", qPrintable(args.at(1)));
        return 2;
    }
    server.setReply(path, LoopbackServer::serve(list.readAll()));
    std::printf("listening %s\n", qPrintable(server.url(path)));
    std::fflush(stdout);
    int seen = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (server.requestCount(path) != seen) {
            seen = server.requestCount(path);
            std::printf("requests %d\n", seen);
            std::fflush(stdout);
        }
    });
    poll.start(50);
    QTimer::singleShot(args.at(4).toInt() * 1000, &app, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
