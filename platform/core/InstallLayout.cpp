/*
 * Builds candidate paths from an executable's folder and the relative paths in InstallDirs, then
 * picks one by looking at the disk. Each lookup falls back to a fixed candidate when none fits, so
 * callers get a path even if nothing is there and must handle that when they use it.
 */
#include "platform/core/InstallLayout.h"

#include <QDir>
#include <QFileInfo>

#include "InstallDirs.h"

namespace {

// cleanPath resolves "." and ".." in the text alone, without following links: "/opt/bin" with "."
// and "lumenswap" gives "/opt/bin/lumenswap".
QString under(const QString& folder, const char* relative, const QString& name = {}) {
    QString path = folder + u'/' + QString::fromUtf8(relative);
    if (!name.isEmpty()) {
        path += u'/' + name;
    }
    return QDir::cleanPath(path);
}

// The first candidate that is an executable file, else the first one.
QString firstProgram(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable()) {
            return candidate;
        }
    }
    // Needs a non-empty list; both callers pass two paths, the installed one first.
    return candidates.first();
}

}  // namespace

namespace InstallLayout {

QString helperProgram(const QString& programFolder) {
    const QString name = QStringLiteral("lumenswaphelper");
    return firstProgram({under(programFolder, InstallDirs::helperFromProgram, name),
                         under(programFolder, ".", name)});
}

QString mainProgram(const QString& helperFolder) {
    const QString name = QStringLiteral("lumenswap");
    return firstProgram({under(helperFolder, InstallDirs::programFromHelper, name),
                         under(helperFolder, ".", name)});
}

QString resourceFolder(const QString& executableFolder) {
    const QString fromProgram = under(executableFolder, InstallDirs::resourcesFromProgram);
    const QString fromHelper = under(executableFolder, InstallDirs::resourcesFromHelper);
    // The helper's path wins only when it is a folder and the program's is not.
    if (!QFileInfo(fromProgram).isDir() && QFileInfo(fromHelper).isDir()) {
        return fromHelper;
    }
    return fromProgram;
}

QString applicationModule(const QString& programFolder, const QString& fileName) {
    const QString installed = under(programFolder, InstallDirs::moduleFromProgram, fileName);
    const QString beside = under(programFolder, ".", fileName);
    // Unlike the programs, the module needs no execute permission to be chosen.
    return !QFileInfo(installed).isFile() && QFileInfo(beside).isFile() ? beside : installed;
}

}  // namespace InstallLayout
