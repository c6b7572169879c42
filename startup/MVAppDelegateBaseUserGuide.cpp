// The shell base's user guide: a PDF among the resources, copied once per release into a
// folder of its own in the user's data folder, and opened from there.
#include "shell/MVAppDelegateBase.h"

#include "platform/core/Bundle.h"
#include "platform/desktop/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {
// A guide folder name must be one plain name: an empty name, "." or ".." would make the
// guide folder the data folder itself (or its parent), whose other entries the
// installation removes.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(u'/');
}

void removeEntry(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        QDir(path).removeRecursively();
    } else {
        QFile::remove(path);
    }
}
}  // namespace

QString MVAppDelegateBase::getUserGuideName() const {
    return QStringLiteral("");
}

QString MVAppDelegateBase::getUserGuideNameWithThisRelNum() const {
    return QStringLiteral("");
}

QString MVAppDelegateBase::getUserGuideDirPath() const {
    return QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), getUserGuideName());
}

QString MVAppDelegateBase::getUserGuideFinalPath() const {
    return QStringLiteral("%1/%2.pdf").arg(getUserGuideDirPath(), getUserGuideNameWithThisRelNum());
}

void MVAppDelegateBase::openUserGuide(QObject*) {
    const QString name = getUserGuideName();
    if (!isPlainName(name)) {
        return;
    }
    const QString resource = Bundle::main().pathForResource(name, QStringLiteral("pdf"));
    const QString installed = getUserGuideFinalPath();
    if (!QFileInfo::exists(installed)) {
        // Without the guide there is nothing to install, and the older copies stay.
        if (resource.isEmpty()) {
            return;
        }
        const QString folder = getUserGuideDirPath();
        if (!QFileInfo::exists(folder)) {
            QDir().mkpath(folder);
        }
        // Listed before the copy, so the new copy is never among the names removed.
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
        QFile::copy(resource, installed);
        for (const QString& entry : names) {
            if (entry != QStringLiteral(".DS_Store")) {
                removeEntry(QStringLiteral("%1/%2").arg(folder, entry));
            }
        }
    }
    if (QFileInfo::exists(installed)) {
        Workspace::openURL(QUrl::fromLocalFile(installed));
    }
}
