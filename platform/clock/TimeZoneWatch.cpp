#include "platform/clock/TimeZoneWatch.h"

#include "platform/core/Descriptor.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include <sys/inotify.h>
#include <unistd.h>

class TimeZoneWatch::Private {
public:
    Descriptor inotify;
    QSocketNotifier* notifier = nullptr;
    QByteArray linkName;
    bool pending = false;
};

TimeZoneWatch::TimeZoneWatch(const QDBusConnection& systemBus, const QString& localtimePath,
                             QObject* parent)
    : QObject(parent), d(new Private) {
    if (systemBus.isConnected()) {
        // From the owner of timedate1 only: it starts on demand and leaves when idle, and the
        // connection follows each new owner.
        QDBusConnection bus = systemBus;
        bus.connect(QStringLiteral("org.freedesktop.timedate1"),
                    QStringLiteral("/org/freedesktop/timedate1"),
                    QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged"), this,
                    SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    }

    // The folder, not the link: tools replace the link by renaming a new one over it, which a
    // watch on the link (or on what it points to) would never see.
    const QFileInfo link(localtimePath);
    d->linkName = QFile::encodeName(link.fileName());
    d->inotify.reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!d->inotify.valid() || d->linkName.isEmpty()) {
        return;
    }
    const QByteArray folder = QFile::encodeName(link.absolutePath());
    if (::inotify_add_watch(d->inotify.get(), folder.constData(),
                            IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE |
                                IN_ONLYDIR) < 0) {
        d->inotify.reset();
        return;
    }
    d->notifier = new QSocketNotifier(d->inotify.get(), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &TimeZoneWatch::linkFolderReadable);
}

TimeZoneWatch::~TimeZoneWatch() {
    // The notifier goes before the descriptor it watches is closed.
    delete d->notifier;
    delete d;
}

void TimeZoneWatch::propertiesChanged(const QString& interface,
                                      const QVariantMap& changedProperties,
                                      const QStringList& invalidatedProperties) {
    const QString timezone = QStringLiteral("Timezone");
    if (interface == QLatin1String("org.freedesktop.timedate1") &&
        (changedProperties.contains(timezone) || invalidatedProperties.contains(timezone))) {
        noteChange();
    }
}

void TimeZoneWatch::linkFolderReadable() {
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t got = ::read(d->inotify.get(), buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;  // EAGAIN: all read
        }
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof(event));
            const char* name = buffer + at + sizeof(inotify_event);
            at += ssize_t(sizeof(inotify_event) + event.len);
            // An overflow lost events, the link's among them perhaps.
            if ((event.mask & IN_Q_OVERFLOW) ||
                (event.len > 0 &&
                 d->linkName == QByteArray(name, int(qstrnlen(name, event.len))))) {
                noteChange();
            }
        }
    }
}

void TimeZoneWatch::noteChange() {
    if (d->pending) {
        return;
    }
    d->pending = true;
    QTimer::singleShot(0, this, [this] {
        d->pending = false;
        // With TZ unset the C library reads the link again only when told; Qt's local time
        // goes through it.
        ::tzset();
        Q_EMIT changed();
    });
}
