// What the user waits for: loading the main interface file (most of the launch), and one
// appearance toggle (the script compiled afresh and run against the desktop's setting).
// Runs in a temporary HOME with the GSettings keyfile backend; prints microseconds per
// operation and the process's peak memory.

#include "switch/AppearanceSwitch.h"
#include "platform/core/Bundle.h"
#include "platform/launch/ApplicationObject.h"
#include "platform/script/AppleScript.h"
#include "platform/ui/InterfaceFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <sys/resource.h>

namespace {

void run(const char* name, int rounds, const std::function<void()>& body) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        body();
    }
    QTextStream(stdout) << name << ": " << double(timer.nsecsElapsed()) / rounds / 1000.0
                        << " µs\n";
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    run("load MainMenu.ui", 20, [] {
        InterfaceFile file(QStringLiteral("MainMenu"), Bundle::main());
        if (!file.load(&ApplicationObject::shared())) {
            QTextStream(stderr) << file.errorString() << '\n';
            std::exit(1);
        }
    });
    const QString script = AppearanceSwitch::scriptFor(AppearanceSwitch::Request::Toggle);
    run("compile the toggle script", 2000, [&script] { AppleScript compiled(script); });
    run("toggle the appearance", 200, [&script] {
        AppleScript toggle(script);
        QVariantMap error;
        if (!toggle.executeAndReturnError(&error).isValid()) {
            QTextStream(stderr) << error.value(QStringLiteral("errorMessage")).toString() << '\n';
            std::exit(1);
        }
    });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << "peak memory: " << usage.ru_maxrss / 1024 << " MiB\n";
    return 0;
}
