#include "platform/Bundle.h"

#include "platform/PropertyList.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "BuildSettings.h"

namespace {
constexpr qint64 kMaxInfoPlistSize = 1 << 20;
}

Bundle::Bundle(const QString& resourcePath) : m_resourcePath(QDir::cleanPath(resourcePath)) {}

const Bundle& Bundle::main() {
    static const Bundle bundle(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/../share/lumenswap"));
    return bundle;
}

QString Bundle::pathForResource(const QString& name, const QString& type,
                                const QString& subdirectory) const {
    // Names never reach outside the resource folder.
    const auto isPlainName = [](const QString& part) {
        return !part.isEmpty() && !part.contains(u'/') && part != QStringLiteral("..") &&
               part != QStringLiteral(".");
    };
    if (!isPlainName(name) || (!subdirectory.isEmpty() && !isPlainName(subdirectory))) {
        return {};
    }
    const QString file = type.isEmpty() ? name : name + u'.' + type;
    const QString folder =
        subdirectory.isEmpty() ? m_resourcePath : m_resourcePath + u'/' + subdirectory;
    const QString path = folder + u'/' + file;
    return QFileInfo(path).isFile() ? path : QString();
}

const QVariantMap& Bundle::infoDictionary() const {
    if (!m_infoLoaded) {
        m_infoLoaded = true;
        const SafeFile::ReadResult read = SafeFile::readRegularFile(
            m_resourcePath + QStringLiteral("/Info.plist"), kMaxInfoPlistSize);
        if (read.ok()) {
            m_info = PropertyList::read(read.data).toMap();
        }
    }
    return m_info;
}

QVariant Bundle::objectForInfoDictionaryKey(const QString& key) const {
    return infoDictionary().value(key);
}

QString Bundle::bundleIdentifier() const {
    const QString id = objectForInfoDictionaryKey(QStringLiteral("CFBundleIdentifier")).toString();
    return id.isEmpty() ? QString::fromUtf8(BuildSettings::bundleIdentifier) : id;
}

QIcon Bundle::imageNamed(const QString& name) {
    static QHash<QString, QIcon> cache;
    if (const auto found = cache.constFind(name); found != cache.constEnd()) {
        return *found;
    }
    QIcon icon;
    for (const char* type : {"svg", "png"}) {
        const QString path = main().pathForResource(name, QString::fromLatin1(type));
        if (!path.isEmpty()) {
            icon = QIcon(path);
            break;
        }
    }
    if (!icon.isNull()) {
        cache.insert(name, icon);
    }
    return icon;
}
