#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Reading and writing the files the program keeps (settings, the login entry) and the files
// others can replace under it (kdeglobals, the bundle's files). Reads take regular files only,
// bounded, and never block on a FIFO or a device; writes go through a temporary file, check
// every step and either replace the file whole or leave it byte-identical.
namespace SafeFile {

enum class Links {
    Follow,  // a link is read through (files that others manage)
    Refuse,  // a link is refused (files the program makes itself)
};

struct ReadResult {
    enum Status { Ok, Missing, Refused, Failed };
    Status status = Failed;
    QByteArray data;
    // In words, to follow the path: "is a FIFO, not a regular file"; empty when Ok.
    QString reason;
    bool ok() const { return status == Ok; }
};

// The whole file when it is a regular file of at most maxBytes.
ReadResult readRegularFile(const QString& path, qint64 maxBytes, Links links = Links::Follow);

struct WriteResult {
    bool ok = false;
    QString reason;  // in words, to follow the path: "cannot be written (No space left …)"
    int error = 0;   // the errno behind the failure, 0 when it is not a system error
};

// Replaces path with data: a temporary file beside it (path + ".XXXXXX"), written, synced,
// given mode, renamed over path, the folder synced. Creates missing folders (mode 0700).
// Never writes through a symbolic link, and never replaces anything but a regular file.
WriteResult writeFileAtomically(const QString& path, const QByteArray& data, mode_t mode);

// Removes path (a link itself, never its target) and syncs the folder; ok when it is gone.
WriteResult removeFile(const QString& path);

// Removes the temporaries an interrupted writeFileAtomically(path, …) left beside path: only
// regular files of this user named exactly like ours, and none that a writer still holds.
// Returns how many were removed.
int removeInterruptedWrites(const QString& path);

// Whether name is one of writeFileAtomically's temporaries for fileName.
bool isTemporaryName(const QString& name, const QString& fileName);

}  // namespace SafeFile
