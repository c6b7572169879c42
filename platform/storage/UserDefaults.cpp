/*
 * Answers settings from two maps, the persistent one hiding the registered one, and keeps the
 * persistent one in a file. The constructor loads the file once; after that the setters and the
 * removal go through changePersistent(), which updates the map, writes the whole file and then
 * signals if the visible answer changed. Two flags steer the writing: m_writable blocks it when a
 * file already there could be neither read nor moved aside, and m_dirty remembers a failed write
 * so that synchronize() can try again.
 */
#include "platform/storage/UserDefaults.h"

#include "platform/core/Bundle.h"
#include "platform/core/ValueReading.h"
#include "platform/plist/PropertyList.h"
#include "platform/core/Notices.h"
#include "platform/plist/PropertyListLimits.h"
#include "platform/core/SafeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

#include <sys/stat.h>

namespace {

// Only marked for translation here; the text is translated where it is used, once a notice is
// needed.
constexpr char kNotSavedTitle[] =
    QT_TRANSLATE_NOOP("UserDefaults", "Your settings cannot be saved");

std::unique_ptr<UserDefaults>& standardInstance() {
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

// A free name beside the damaged file, so nothing earlier is ever overwritten.
QString asidePath(const QString& path) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = path + QStringLiteral(".damaged-") + stamp;
    // A second damaged file within the same second gets the suffix -1, the next -2, and so on
    // until the name is unused.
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

// Created on first use, which is also when the file is read. The reference is good only until
// resetStandard().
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

// Destroys the object, so references from standard() must not be kept across this call. Its
// destroyed signal is what lets UserDefaultsController drop its pointer.
void UserDefaults::resetStandard() {
    standardInstance().reset();
}

void UserDefaults::load() {
    // Temporaries of a write that was interrupted (the program killed, the machine off).
    SafeFile::removeInterruptedWrites(m_filePath);
    // The program makes this file itself, so a link in its place is not followed.
    const SafeFile::ReadResult read = SafeFile::readRegularFile(
        m_filePath, PropertyListLimits::MaxInputBytes, SafeFile::Links::Refuse);
    // Normal for a first run: m_writable stays true, so the first change creates the file.
    if (read.status == SafeFile::ReadResult::Missing) {
        return;
    }
    if (!read.ok()) {
        // Present but not readable as ours: never replace what we could not read.
        m_writable = false;
        Notices::report(QStringLiteral("defaults:unusable:") + m_filePath,
                        QCoreApplication::translate("UserDefaults", kNotSavedTitle),
                        QCoreApplication::translate("UserDefaults",
                                                    "%1 %2. Lumenswap leaves it as it is and "
                                                    "starts from its defaults; changes you make "
                                                    "are not kept.")
                            .arg(m_filePath, read.reason));
        return;
    }
    const QVariant root = PropertyList::read(read.data);
    // Data that does not parse and a root that is not a dictionary are treated alike, as damage.
    if (root.metaType().id() == QMetaType::QVariantMap) {
        m_persistent = root.toMap();
        return;
    }
    const QString aside = asidePath(m_filePath);
    // If the move fails, the damaged file is still the only copy, so writing is turned off for
    // this object. If it succeeds, the path is free and the next change writes a new file there.
    if (!QFile::rename(m_filePath, aside)) {
        m_writable = false;
        Notices::report(QStringLiteral("defaults:damaged:") + m_filePath,
                        QCoreApplication::translate("UserDefaults", kNotSavedTitle),
                        QCoreApplication::translate("UserDefaults",
                                                    "%1 is damaged and cannot be moved aside. "
                                                    "Lumenswap starts from its defaults; changes "
                                                    "you make are not kept.")
                            .arg(m_filePath));
        return;
    }
    Notices::report(
        QStringLiteral("defaults:damaged:") + m_filePath,
        QCoreApplication::translate("UserDefaults", "Your settings were damaged"),
        QCoreApplication::translate("UserDefaults",
                                    "%1 could not be read, so Lumenswap starts from its defaults. "
                                    "The damaged file was kept as %2.")
            .arg(m_filePath, aside));
}

bool UserDefaults::write() {
    // The caller sets m_dirty from this false, so after a change synchronize() keeps answering
    // false as well.
    if (!m_writable) {
        return false;
    }
    const QByteArray xml = PropertyList::writeXml(m_persistent);
    // The map could not be expressed as a property list. Returning before the file is touched
    // keeps its earlier contents.
    if (xml.isNull()) {
        return false;
    }
    const SafeFile::WriteResult result =
        SafeFile::writeFileAtomically(m_filePath, xml, S_IRUSR | S_IWUSR);
    if (!result.ok) {
        Notices::report(QStringLiteral("defaults:write:") + result.reason,
                        QCoreApplication::translate("UserDefaults", kNotSavedTitle),
                        QCoreApplication::translate(
                            "UserDefaults", "%1 %2. The change is kept for this session only.")
                            .arg(m_filePath, result.reason));
    }
    return result.ok;
}

// Adds to the values registered before and replaces those with the same key. A key that also has a
// persistent value sends no signal, since its visible answer stays the same.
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

// Text and other values are read by different ValueReading functions, so a number stored as a
// string follows the rules of intValue(), not those of longValue().
qint64 UserDefaults::integerForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    if (ValueReading::isString(value)) {
        return ValueReading::intValue(value.toString());
    }
    return ValueReading::longValue(value);
}

// Converts nothing: a stored number gives a null string, not its digits.
QString UserDefaults::stringForKey(const QString& key) const {
    const QVariant value = objectForKey(key);
    return ValueReading::isString(value) ? value.toString() : QString();
}

// An invalid value means removal. The map is changed before the file is written, so when the write
// fails the new value still holds for this session.
void UserDefaults::changePersistent(const QString& key, const QVariant& value) {
    const QVariant before = objectForKey(key);
    const auto existing = m_persistent.constFind(key);
    const bool present = existing != m_persistent.constEnd();
    if (value.isValid()) {
        // The types are compared too, because QVariant finds an int 1 and a qint64 1 equal. Such a
        // change of type is written to the file but sends no signal below.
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
    // Written before the signal, so a listener that calls synchronize() sees the outcome of this
    // change.
    m_dirty = !write();
    // Compares visible answers, not stored ones. Removing a stored 5 over a registered 3 signals,
    // as the answer becomes 3; over a registered 5 it does not.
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
    // Without a failed write behind it, this does not touch the file and answers true.
    if (m_dirty) {
        m_dirty = !write();
    }
    return !m_dirty;
}
