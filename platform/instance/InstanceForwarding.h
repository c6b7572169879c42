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
        Unreachable,  // no session bus, or no instance on it within the wait
    };
    Delivery delivery = Unreachable;
    QString error;
    QVariantList values;
};

// Calls method on the instance's interface, waiting up to waitMs for it to appear on the
// bus (it may still be starting) and the bus's default time for the answer.
Reply call(const QString& applicationIdentifier, const QString& method,
           const QVariantList& arguments = {}, int waitMs = 10000);

}  // namespace InstanceForwarding
