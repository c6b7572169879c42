#include "platform/core/Notices.h"

#include "platform/core/OperationQueue.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <cstdio>
#include <utility>

namespace {

QMutex& mutex() {
    static QMutex instance;
    return instance;
}

QSet<QString>& told() {
    static QSet<QString> causes;
    return causes;
}

Notices::Presenter& presenter() {
    static Notices::Presenter current;
    return current;
}

// Notices told before the presenter is installed, while the application said it will install
// one: told on standard error at once, and to the presenter once it is there.
struct Keeping {
    bool on = false;
    QList<Notices::Notice> kept;
};
Keeping& keeping() {
    static Keeping state;
    return state;
}

Notices::Presenter& testPresenter() {
    static Notices::Presenter current;
    return current;
}

void toStandardError(const Notices::Notice& notice) {
    std::fprintf(stderr, "lumenswap: %s: %s\n", qPrintable(notice.title), qPrintable(notice.text));
    std::fflush(stderr);
}

void present(const Notices::Notice& notice) {
    Notices::Presenter show;
    {
        QMutexLocker lock(&mutex());
        show = testPresenter() ? testPresenter() : presenter();
        if (!show && keeping().on) {
            keeping().kept.append(notice);
        }
    }
    (show ? show : toStandardError)(notice);
}

}  // namespace

QString Notices::brief(const QString& text, qsizetype maxLength) {
    if (text.size() <= maxLength) {
        return text;
    }
    qsizetype end = maxLength - 1;  // room for the ellipsis
    if (end > 0 && text.at(end - 1).isHighSurrogate()) {
        --end;
    }
    // A word end in the last third keeps the cut readable; a long word is cut where it is.
    for (qsizetype space = end; space > maxLength * 2 / 3; --space) {
        if (text.at(space).isSpace()) {
            end = space;
            break;
        }
    }
    return text.left(end).trimmed() + QChar(0x2026);
}

bool Notices::report(const QString& cause, const QString& title, const QString& text) {
    {
        QMutexLocker lock(&mutex());
        if (told().contains(cause)) {
            return false;
        }
        told().insert(cause);
    }
    const Notice notice{cause, brief(title, kBriefTitle), brief(text)};
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        present(notice);
    } else {
        OperationQueue::mainQueue().addOperationWithBlock([notice] { present(notice); });
    }
    return true;
}

void Notices::keepUntilPresented() {
    QMutexLocker lock(&mutex());
    keeping().on = true;
}

void Notices::setPresenter(Presenter show) {
    QList<Notice> kept;
    Presenter now;
    {
        QMutexLocker lock(&mutex());
        presenter() = std::move(show);
        if (presenter()) {
            kept = std::exchange(keeping().kept, {});
            keeping().on = false;
            now = testPresenter() ? testPresenter() : presenter();
        }
    }
    // On a later turn of the loop, as any notice from elsewhere is.
    for (const Notice& notice : kept) {
        OperationQueue::mainQueue().addOperationWithBlock([now, notice] { now(notice); });
    }
}

void Notices::setTestPresenter(Presenter show) {
    QMutexLocker lock(&mutex());
    testPresenter() = std::move(show);
}

void Notices::reset() {
    QMutexLocker lock(&mutex());
    told().clear();
}
