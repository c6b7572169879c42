// The toolkit's floor for the command line: a program that links what `lumenswap`'s command
// line links of Qt (Core and DBus), makes its core application and ends. Whatever
// `lumenswap --toggle` costs beyond it is the switch itself.

#include <QCoreApplication>
#include <QDBusConnection>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Refers to Qt DBus (without connecting: the toggle with no instance does not), so the
    // linker keeps it as it does for the program.
    QDBusConnection (*volatile sessionBus)() = &QDBusConnection::sessionBus;
    return sessionBus ? 0 : 1;
}
