// The longest the GUI thread goes without turning its event loop while the status menu's
// actions do their slow work: a KDE switch (the desktop's colour-scheme tool runs) and an
// update check against four mirrors that accept the connection and never answer.
// A 1 ms timer ticks throughout; the figure is the largest gap between two ticks, in ms.
//
// Starts the application's delegate offscreen from the main interface file, as the program
// does, in a temporary HOME. The switch uses whatever plasma-apply-colorscheme is first in
// PATH. Prints "<name> longest stall: <ms> ms (<duration> ms)" per case.
//
// usage: bench_stall [switch|mirrors]...   (both when none is named)

#include "app/AppDelegate.h"
#include "app/DefaultsKeys.h"
#include "platform/ui/Alert.h"
#include "platform/launch/ApplicationObject.h"
#include "platform/core/Bundle.h"
#include "platform/ui/InterfaceFile.h"
#include "platform/ui/MenuItem.h"
#include "platform/storage/UserDefaults.h"
#include "update/MVPhoneHome.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QAction* statusMenuItem(AppDelegate* delegate, const QString& selector) {
    for (QAction* action : delegate->statusMenu()->actions()) {
        if (MenuItem::action(action) == selector) {
            return action;
        }
    }
    return nullptr;
}

struct Stall {
    double longestMs = 0;
    double durationMs = 0;
    bool finished = false;
};

// Triggers the item from inside the event loop and ticks every millisecond until done()
// holds (or the time limit passes).
Stall measure(QAction* item, const std::function<bool()>& done, int limitMs) {
    Stall stall;
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    qint64 lastTick = 0;
    qint64 triggeredAt = -1;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (triggeredAt >= 0) {
            stall.longestMs = std::max(stall.longestMs, double(now - lastTick) / 1e6);
            if (done() || now - triggeredAt > qint64(limitMs) * 1'000'000) {
                stall.finished = done();
                stall.durationMs = double(now - triggeredAt) / 1e6;
                loop.quit();
            }
        }
        lastTick = now;
    });
    // Some idle ticks first, so the loop runs steadily when the item fires.
    QTimer::singleShot(50, [&] {
        triggeredAt = clock.nsecsElapsed();
        item->trigger();
    });
    clock.start();
    ticker.start();
    loop.exec();
    return stall;
}

void print(const char* name, const Stall& stall) {
    QTextStream(stdout) << name << " longest stall: " << QString::number(stall.longestMs, 'f', 1)
                        << " ms (" << QString::number(stall.durationMs, 'f', 0) << " ms"
                        << (stall.finished ? "" : ", not finished") << ")\n";
}

QByteArray kdeGlobals() {
    QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kdeglobals"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Four switches in turn; the longest stall of them.
Stall switches(AppDelegate* delegate) {
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    QAction* item = statusMenuItem(delegate, QStringLiteral("switchMode:"));
    Stall worst;
    for (int i = 0; i < 4; ++i) {
        const QByteArray before = kdeGlobals();
        const Stall one = measure(
            item, [&before] { return kdeGlobals() != before; }, 10'000);
        worst.longestMs = std::max(worst.longestMs, one.longestMs);
        worst.durationMs = std::max(worst.durationMs, one.durationMs);
        worst.finished = i == 0 ? one.finished : worst.finished && one.finished;
    }
    return worst;
}

// A loopback port that takes connections into its backlog and never reads or answers.
int silentListener(quint16* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

Stall hangingMirrors(AppDelegate* delegate) {
    quint16 port = 0;
    const int listener = silentListener(&port);
    if (listener < 0) {
        QTextStream(stderr) << "bench_stall: no loopback port\n";
        std::exit(1);
    }
    auto mirror = [port](int n) {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(n);
    };
    MVPhoneHome* phoneHome = MVPhoneHome::sharedPhoneHome();
    phoneHome->SetValueAppRelease(phoneHome->myAppRelease(), phoneHome->myAppName(), mirror(1),
                                  mirror(2), mirror(3), mirror(4));
    // The check ends with an alert saying it failed; answered at once.
    Alert::setTestResponder([](Alert&) { return int(Alert::FirstButton); });
    const Stall stall = measure(
        statusMenuItem(delegate, QStringLiteral("checkForLastReleaseAvailable:")),
        [phoneHome] { return !phoneHome->isChekingUpdateSystem(); }, 90'000);
    Alert::setTestResponder({});
    ::close(listener);
    return stall;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList cases = QCoreApplication::arguments().mid(1);
    if (cases.isEmpty()) {
        cases = QStringList{QStringLiteral("switch"), QStringLiteral("mirrors")};
    }

    AppDelegate::initialize();
    UserDefaults::standard().setBool(true, DefaultsKeys::alertSuppression);
    InterfaceFile file(QStringLiteral("MainMenu"), Bundle::main());
    if (!file.load(&ApplicationObject::shared())) {
        QTextStream(stderr) << file.errorString() << '\n';
        return 1;
    }
    auto* delegate = qobject_cast<AppDelegate*>(file.delegate());
    ApplicationObject::shared().setDelegate(delegate);
    delegate->applicationDidFinishLaunching(nullptr);

    for (const QString& name : cases) {
        if (name == QStringLiteral("switch")) {
            print("KDE switch", switches(delegate));
        } else if (name == QStringLiteral("mirrors")) {
            print("four hanging mirrors", hangingMirrors(delegate));
        } else {
            QTextStream(stderr) << "bench_stall: unknown case " << name << '\n';
            return 2;
        }
    }
    return 0;
}
