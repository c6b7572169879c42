#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The user's settings: an in-memory registration domain under a persistent domain kept
// as an XML property list ($XDG_CONFIG_HOME/lumenswap/<application id>.plist, mode 0600),
// rewritten atomically whenever a value changes. A file that cannot be parsed is moved
// aside, never overwritten, and the run starts from the registered values.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    explicit UserDefaults(const QString& filePath, QObject* parent = nullptr);

    static UserDefaults& standard();
    // Where the standard defaults live for this user.
    static QString standardFilePath();
    // Makes the next standard() read its file afresh, as a new run of the program would.
    static void resetStandard();

    QString filePath() const { return m_filePath; }

    void registerDefaults(const QVariantMap& defaults);
    QVariantMap registrationDomain() const { return m_registered; }
    QVariantMap persistentDomain() const { return m_persistent; }

    // nil (an invalid QVariant) when the key is in neither domain.
    QVariant objectForKey(const QString& key) const;
    bool boolForKey(const QString& key) const;
    qint64 integerForKey(const QString& key) const;
    QString stringForKey(const QString& key) const;

    // An invalid value removes the key.
    void setObject(const QVariant& value, const QString& key);
    void setBool(bool value, const QString& key);
    void setInteger(qint64 value, const QString& key);
    void removeObjectForKey(const QString& key);

    // Writes the persistent domain if an earlier write failed; true when the file holds it.
    bool synchronize();

Q_SIGNALS:
    // The value objectForKey(key) answers has changed.
    void valueChanged(const QString& key);

private:
    void load();
    bool write();
    void changePersistent(const QString& key, const QVariant& value);

    QString m_filePath;
    QVariantMap m_registered;
    QVariantMap m_persistent;
    bool m_dirty = false;
    bool m_writable = true;  // false when the file exists but could not be read
};
