// The toolkit's floor for the command line: a program that links what `lumenswap`'s command
// line links of Qt (Core and DBus), makes its core application and ends. Whatever
// `lumenswap --toggle` costs beyond it is the switch itself. Built a second time without
// Qt DBus (bench_floor_qtcore), it is the least any command line on the toolkit costs.

#include <QCoreApplication>
#ifndef FLOOR_QT_CORE_ONLY
#include <QDBusConnection>
#endif

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
#ifndef FLOOR_QT_CORE_ONLY
    // Refers to Qt DBus (without connecting: the toggle with no instance does not), so the
    // linker keeps it as it does for the program.
    QDBusConnection (*volatile sessionBus)() = &QDBusConnection::sessionBus;
    return sessionBus ? 0 : 1;
#else
    return 0;
#endif
}
