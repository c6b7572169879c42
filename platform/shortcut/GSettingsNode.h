#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

typedef struct _GSettings GSettings;

// Every key of one GSettings schema, fixed or relocated to a path, for the shortcut lists:
// string and string-list keys read as lists (a string as one entry, none when empty), written
// and read back (dconf without a session bus accepts a write and loses it). Through the
// GIO library opened on demand (GioLibrary), as GSettingsKey is.
class GSettingsNode {
public:
    // nullopt when GIO or the schema is not installed; `path` for a relocatable schema.
    static std::optional<GSettingsNode> open(const char* schemaId, const QByteArray& path = {});
    // Whether the schema is installed (GIO loads).
    static bool installed(const char* schemaId);

    QString schemaId() const { return m_schemaId; }
    QStringList keys() const;
    // Only string and string-list keys; empty for others and for unknown keys.
    QStringList strings(const QString& key) const;
    bool isList(const QString& key) const;
    // Writes, syncs and reads back; false when the value did not stick.
    bool setString(const QString& key, const QString& value);
    bool setStrings(const QString& key, const QStringList& values);
    // Back to the schema's default, so nothing of the entry is left in the store.
    void reset(const QString& key);

private:
    struct Unref {
        void operator()(GSettings* settings) const;
    };
    GSettingsNode(QString schemaId, GSettings* settings)
        : m_schemaId(std::move(schemaId)), m_settings(settings, Unref()) {}
    QByteArray typeOf(const QString& key) const;

    QString m_schemaId;
    std::shared_ptr<GSettings> m_settings;
};
