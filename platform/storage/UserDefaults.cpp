#include "platform/storage/UserDefaults.h"

#include "platform/core/Bundle.h"
#include "platform/core/ValueReading.h"
#include "platform/plist/PropertyList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>

#include <unistd.h>

namespace {

constexpr qint64 kMaxDefaultsFileSize = 16 << 20;

std::unique_ptr<UserDefaults>& standardInstance() {
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

// A free name beside the damaged file, so nothing earlier is ever overwritten.
QString asidePath(const QString& path) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 1; QFileInfo::exists(candidate); ++n) {
        candidate = path + QStringLiteral(".damaged-") + stamp + u'-' + QString::number(n);
    }
    return candidate;
}

}  // namespace

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : QObject(parent), m_filePath(filePath) {
    load();
}

UserDefaults& UserDefaults::standard() {
    auto& instance = standardInstance();
    if (!instance) {
        instance = std::make_unique<UserDefaults>(standardFilePath());
    }
    return *instance;
}

QString UserDefaults::standardFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumenswap/") + Bundle::main().bundleIdentifier() +
           QStringLiteral(".plist");
}

void UserDefaults::resetStandard() {
    standardInstance().reset();
}

void UserDefaults::load() {
    QFile file(m_filePath);
    if (!file.exists()) {
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable but present: never replace what we could not read.
        m_writable = false;
        return;
    }
    QVariant root;
    if (file.size() <= kMaxDefaultsFileSize) {
        root = PropertyList::read(file.readAll());
    }
    file.close();
    if (root.metaType().id() == QMetaType::QVariantMap) {
        m_persistent = root.toMap();
        return;
    }
    if (!QFile::rename(m_filePath, asidePath(m_filePath))) {
        m_writable = false;
    }
}

bool UserDefaults::write() {
    if (!m_writable) {
        return false;
    }
    const QByteArray xml = PropertyList::writeXml(m_persistent);
    if (xml.isNull()) {
        return false;
    }
    const QString dir = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(dir)) {
        return false;
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(xml) != xml.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

void UserDefaults::registerDefaults(const QVariantMap& defaults) {
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        const QVariant before = objectForKey(it.key());
        m_registered.insert(it.key(), it.value());
        if (objectForKey(it.key()) != before) {
            Q_EMIT valueChanged(it.key());
        }
    }
}

QVariant UserDefaults::objectForKey(const QString& key) const {
    if (const auto found = m_persistent.constFind(key); found != m_persistent.constEnd()) {
        return *found;
    }
    return m_registered.value(key);
}

bool UserDefaults::boolForKey(const QString& key) const {
    return ValueReading::boolValue(objectForKey(key));
}

qint64 UserDefaults::integerForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    if (ValueReading::isString(value)) {
        return ValueReading::intValue(value.toString());
    }
    return ValueReading::longValue(value);
}

QString UserDefaults::stringForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    return ValueReading::isString(value) ? value.toString() : QString();
}

void UserDefaults::changePersistent(const QString& key, const QVariant& value) {
    const QVariant before = objectForKey(key);
    const auto existing = m_persistent.constFind(key);
    const bool present = existing != m_persistent.constEnd();
    if (value.isValid()) {
        if (present && existing->metaType() == value.metaType() && *existing == value) {
            return;
        }
        m_persistent.insert(key, value);
    } else {
        if (!present) {
            return;
        }
        m_persistent.remove(key);
    }
    m_dirty = !write();
    if (objectForKey(key) != before) {
        Q_EMIT valueChanged(key);
    }
}

void UserDefaults::setObject(const QVariant& value, const QString& key) {
    changePersistent(key, value);
}

void UserDefaults::setBool(bool value, const QString& key) {
    changePersistent(key, QVariant(value));
}

void UserDefaults::setInteger(qint64 value, const QString& key) {
    changePersistent(key, QVariant(value));
}

void UserDefaults::removeObjectForKey(const QString& key) {
    changePersistent(key, QVariant());
}

bool UserDefaults::synchronize() {
    if (m_dirty) {
        m_dirty = !write();
    }
    return !m_dirty;
}
