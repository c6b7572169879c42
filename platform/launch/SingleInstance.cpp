/*
 * Keeps the one-instance claim as a QLockFile that acquire() hands over to its caller.
 */
#include "platform/launch/SingleInstance.h"

#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace SingleInstance {

QString lockPath(const QString& applicationIdentifier) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    }
    return dir + u'/' + applicationIdentifier + QStringLiteral(".lock");
}

QLockFile* acquire(const QString& applicationIdentifier) {
    auto lock = std::make_unique<QLockFile>(lockPath(applicationIdentifier));
    // Zero turns off expiry by age, so a holder that runs for days keeps its claim.
    lock->setStaleLockTime(0);
    // The caller owns the returned lock, and deleting it gives the claim up.
    return lock->tryLock(0) ? lock.release() : nullptr;
}

bool isRunning(const QString& applicationIdentifier) {
    std::unique_ptr<QLockFile> probe(acquire(applicationIdentifier));
    return !probe;
}

}  // namespace SingleInstance
