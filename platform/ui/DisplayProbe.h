#pragma once

#include <QByteArray>

#include <chrono>

struct xcb_connection_t;

// Whether a display server answers, asked with a bound before anything (the toolkit, the
// tray watch) opens it: a server that accepts a connection and never answers, or a socket
// left by one that stopped, holds the connection's set-up without end.
namespace DisplayProbe {

enum class Answer {
    Answers,
    Silent,    // it accepted the connection and said nothing in time
    Refused,   // nothing listens there, or the server turned this client away
    BadName,   // the name is not a display name
    NoScreen,  // the X server has no screen of that number
};

// An X connection set up within the bound, or why there is none (connection null). xcb's
// set-up waits without a limit, so it runs on a thread of its own; one that outlives the
// bound is left to finish, and closes what it made.
struct X11Connection {
    Answer answer = Answer::Refused;
    xcb_connection_t* connection = nullptr;
    int screen = 0;
};
// display: a name as DISPLAY holds it; empty for DISPLAY itself.
X11Connection connectX11(const QByteArray& display, std::chrono::milliseconds limit);
Answer probeX11(const QByteArray& display, std::chrono::milliseconds limit);

// The socket a Wayland client opens for display (WAYLAND_DISPLAY: a name in the runtime
// folder, "wayland-0" when empty, or an absolute path); empty when it has none.
QByteArray waylandSocket(const QByteArray& display, const QByteArray& runtimeFolder);
// Connects and waits for the answer to one round trip (wl_display.sync).
Answer probeWayland(const QByteArray& socketPath, std::chrono::milliseconds limit);

}  // namespace DisplayProbe
