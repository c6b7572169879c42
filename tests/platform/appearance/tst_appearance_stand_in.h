#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Stand-ins for a desktop's command-line tools: small shell scripts in a folder that the test
// puts first on PATH.
namespace StandIn {

// Writes the executable script dir/name; a null body removes it, so the tool is missing.
inline bool install(const QString& dir, const QString& name, const QByteArray& body) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile::remove(path);
    if (body.isNull()) {
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("#!/bin/sh\nPATH=/usr/bin:/bin\n" + body) < 0) {
        return false;
    }
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace StandIn
