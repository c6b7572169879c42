#pragma once

#include <QString>
#include <QVariantList>

// The running instance is reached over the session bus under names derived from the
// application identifier; a second launch hands its request to it there.
namespace InstanceForwarding {

// The identifier made a valid bus (and interface) name: '-' becomes '_', and an element
// that starts with a digit gets a leading '_' ("org.example.app.1" → "org.example.app._1").
QString serviceName(const QString& applicationIdentifier);
// "/org/example/app/_1" for the same identifier.
QString objectPath(const QString& applicationIdentifier);

// The running instance shows itself in answer to this method.
inline constexpr char kPresentMethod[] = "Activate";

struct Reply {
    enum Delivery {
        Answered,     // the instance ran the method
        Refused,      // it answered with an error (error holds its message)
        Unreachable,  // no session bus, no instance on it within the wait, or the bus or the
                      // instance did not answer that it is there (error says which)
    };
    Delivery delivery = Unreachable;
    QString error;
    QVariantList values;
};

// How long each step may take. The first two bound silence: a bus or an instance that says
// nothing at all. The method's own answer comes once the instance has done the work (a
// switch waits on the desktop's tools, each bounded by its own timeout).
struct Bounds {
    int appearMs = 10000;  // from its start, for the instance to take its name
    int askMs = 2000;      // for the bus to name the owner, and for the owner to answer a ping
    int answerMs = 30000;  // for the method's reply
};

// Calls method on the instance's interface within the bounds.
Reply call(const QString& applicationIdentifier, const QString& method,
           const QVariantList& arguments = {}, const Bounds& bounds = {});

// Connects this process to the session bus, or finds it connected; every later call shares
// the connection. False when there is no bus to connect to. The connection's set-up has no
// bound of its own (a bus that stops answering mid-handshake holds it): a caller that must
// end in time keeps a Watchdog over this call.
bool connectToSessionBus();

}  // namespace InstanceForwarding
