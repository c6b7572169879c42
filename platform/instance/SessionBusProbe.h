#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Whether the session bus answers, asked with a bound before anything (the toolkit's
// accessibility bridge, the tray) connects to it: a bus that stops answering during the
// handshake holds the toolkit's connection without end. The probe goes as far as a client's
// first call (authentication, then Hello) on the bus's unix socket, within the bound.
namespace SessionBusProbe {

enum class Answer {
    Answers,      // the bus replied
    Mute,         // it accepted the connection and said nothing in time
    Unreachable,  // nothing listens: clients fail at once, which needs no help
    Unknown,      // no address this probe can test (tcp, autolaunch …)
};

struct Endpoint {
    bool abstract = false;
    QByteArray path;
    bool operator==(const Endpoint& other) const {
        return abstract == other.abstract && path == other.path;
    }
};

// The unix sockets a D-Bus address names, in the order clients try them
// ("unix:path=/run/user/1000/bus;unix:abstract=/tmp/x,guid=…"), values unescaped.
QList<Endpoint> unixEndpoints(const QByteArray& address);

// The session bus's endpoints: DBUS_SESSION_BUS_ADDRESS, else (unset or empty, as clients
// read it) $XDG_RUNTIME_DIR/bus.
QList<Endpoint> sessionEndpoints();
// The session bus's address as clients read it, to name the bus in a message.
QByteArray sessionAddress();

Answer probe(const QList<Endpoint>& endpoints, int timeoutMs);

// Probes the session bus; when it is mute, points this process (and what it starts) at no
// bus, so every call fails at once instead of waiting, and says so on stderr with what goes
// missing without it.
Answer avoidMuteSessionBus(int timeoutMs, const char* missing =
                                              "no desktop notifications or accessibility; "
                                              "the tray through X11 only");

// The address avoidMuteSessionBus gave up; empty while the bus has not been found mute.
QByteArray silencedAddress();

}  // namespace SessionBusProbe
