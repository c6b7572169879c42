#include "platform/core/Bundle.h"

#include "platform/core/InstallLayout.h"
#include "platform/plist/PropertyList.h"
#include "platform/core/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
constexpr qint64 kMaxInfoPlistSize = 1 << 20;

QString& defaultIdentifier() {
    static QString identifier;
    return identifier;
}
}  // namespace

Bundle::Bundle(const QString& resourcePath) : m_resourcePath(QDir::cleanPath(resourcePath)) {}

const Bundle& Bundle::main() {
    static const Bundle bundle(
        InstallLayout::resourceFolder(QCoreApplication::applicationDirPath()));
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
    return id.isEmpty() ? defaultIdentifier() : id;
}

void Bundle::setDefaultIdentifier(const QString& identifier) {
    defaultIdentifier() = identifier;
}
