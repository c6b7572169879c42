#pragma once

#include <QString>

class QLockFile;

// One instance of the program per user session, told by a lock file in the runtime
// folder. A holder that was killed does not keep the lock.
namespace SingleInstance {
QString lockPath(const QString& applicationIdentifier);
// Takes the lock for this process; nullptr when another instance holds it.
QLockFile* acquire(const QString& applicationIdentifier);
bool isRunning(const QString& applicationIdentifier);
}  // namespace SingleInstance
