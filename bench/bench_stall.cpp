// The longest the GUI thread goes without turning its event loop while the status menu's
// actions do their slow work: a KDE switch (the desktop's colour-scheme tool runs) and an
// update check against four mirrors that accept the connection and never answer.
// A 1 ms timer ticks throughout; the figure is the longest the event loop was held between
// two ticks: the gap less the time the loop spent waiting for events (from the dispatcher's
// aboutToBlock to its awake), so a timer that fires late on a busy machine is not taken for
// a stall. Beside it, the GUI thread's own CPU time in that span: held and idle is a blocking
// call or the machine not running the thread; held and busy is work on the thread, or, on a
// virtual machine, the host taking the CPU away (the guest's clock counts steal as running;
// a profile with timestamps tells the two apart).
//
// Starts the application's delegate offscreen from the main interface file, as the program
// does, in a temporary HOME. The switch uses whatever plasma-apply-colorscheme is first in
// PATH. Prints "<name> longest stall: <ms> ms, <ms> ms of it busy, at <ms> ms (longest gap
// <ms> ms, <duration> ms)" per case, "at" counted from the item's trigger.
//
// usage: bench_stall [switch|mirrors|idle]...   (all three when none is named)

#include "app/AppDelegate.h"
#include "app/DefaultsKeys.h"
#include "platform/ui/Alert.h"
#include "platform/launch/ApplicationObject.h"
#include "platform/core/Bundle.h"
#include "platform/ui/InterfaceFile.h"
#include "platform/ui/MenuItem.h"
#include "platform/storage/UserDefaults.h"
#include "update/MVPhoneHome.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>

#include <ctime>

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

// CPU time the calling thread has used, in ns.
qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Stall {
    double longestMs = 0;
    double busyMs = 0;
    double gapMs = 0;
    double atMs = 0;  // when the longest stall ended, from the trigger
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
    qint64 lastBusy = 0;
    qint64 waited = 0;  // ns spent waiting for events, in all
    qint64 lastWaited = 0;
    qint64 blockedAt = -1;
    qint64 triggeredAt = -1;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                     [&] { blockedAt = clock.nsecsElapsed(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] {
        if (blockedAt >= 0) {
            waited += clock.nsecsElapsed() - blockedAt;
            blockedAt = -1;
        }
    });
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 busy = threadCpuNs();
        if (triggeredAt >= 0) {
            const double gapMs = double(now - lastTick) / 1e6;
            const double heldMs = double((now - lastTick) - (waited - lastWaited)) / 1e6;
            stall.gapMs = std::max(stall.gapMs, gapMs);
            if (heldMs > stall.longestMs) {
                stall.longestMs = heldMs;
                stall.busyMs = double(busy - lastBusy) / 1e6;
                stall.atMs = double(now - triggeredAt) / 1e6;
            }
            if (done() || now - triggeredAt > qint64(limitMs) * 1'000'000) {
                stall.finished = done();
                stall.durationMs = double(now - triggeredAt) / 1e6;
                loop.quit();
            }
        }
        lastTick = now;
        lastBusy = busy;
        lastWaited = waited;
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
                        << " ms, " << QString::number(stall.busyMs, 'f', 1) << " ms of it busy, at "
                        << QString::number(stall.atMs, 'f', 0) << " ms (longest gap "
                        << QString::number(stall.gapMs, 'f', 1) << " ms, "
                        << QString::number(stall.durationMs, 'f', 0) << " ms"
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
        if (one.longestMs > worst.longestMs) {
            worst.longestMs = one.longestMs;
            worst.busyMs = one.busyMs;
            worst.atMs = one.atMs;
        }
        worst.gapMs = std::max(worst.gapMs, one.gapMs);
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

// The floor: the same ticks for 20 s with nothing triggered, so what the machine itself does
// to a waiting event loop shows beside the cases.
Stall idle() {
    QAction nothing;
    QElapsedTimer since;
    since.start();
    return measure(
        &nothing, [&since] { return since.elapsed() > 20'000; }, 30'000);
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
        cases = QStringList{QStringLiteral("switch"), QStringLiteral("mirrors"),
                            QStringLiteral("idle")};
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
        } else if (name == QStringLiteral("idle")) {
            print("nothing to do (20 s)", idle());
        } else {
            QTextStream(stderr) << "bench_stall: unknown case " << name << '\n';
            return 2;
        }
    }
    return 0;
}
