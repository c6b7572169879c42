/*
 * Reads and writes string and string-list settings of one GSettings schema through GIO functions
 * resolved at run time. open() checks the schema and the path before it makes a GSettings object,
 * and the other members work on that object. strings(), setString() and setStrings() first ask
 * typeOf() for the key's type, so a key of another type gives an empty list or false. A write is
 * synced and then read back to learn whether it held.
 */
#include "platform/appearance/GioLibrary.h"

#include "platform/shortcut/GSettingsNode.h"

#include "platform/appearance/GSettingsKey.h"

#include <vector>

namespace {

// Dereferences without a test, so GIO must already have loaded: callers get here with a schema
// that was found or a node that open() made.
const GioLibrary& gio() {
    return *GioLibrary::get();
}

// Takes ownership: the strings are copied, then the array and its strings are freed. A null array
// gives an empty list.
QStringList takeStrv(gchar** values) {
    QStringList list;
    for (gchar** value = values; value && *value; ++value) {
        list << QString::fromUtf8(*value);
    }
    gio().g_strfreev(values);
    return list;
}

}  // namespace

void GSettingsNode::Unref::operator()(GSettings* settings) const {
    gio().g_object_unref(settings);
}

bool GSettingsNode::installed(const char* schemaId) {
    return lookupInstalledSchema(schemaId) != nullptr;
}

std::optional<GSettingsNode> GSettingsNode::open(const char* schemaId, const QByteArray& path) {
    const GSettingsSchemaRef schema = lookupInstalledSchema(schemaId);
    if (!schema) {
        return std::nullopt;
    }
    // A relocatable schema without a path, or a fixed one given another, makes GIO abort.
    const char* fixedPath = gio().g_settings_schema_get_path(schema.get());
    // The sides differ in just the two bad cases: no path for a relocatable schema is true !=
    // false, and a path for a fixed one is false != true.
    if (path.isEmpty() != (fixedPath != nullptr)) {
        return std::nullopt;
    }
    // GIO demands this form: "/a/b/" passes, "/a/b" and "/a//b/" do not.
    if (!path.isEmpty() && (!path.startsWith('/') || !path.endsWith('/') || path.contains("//"))) {
        return std::nullopt;
    }
    GSettings* settings = gio().g_settings_new_full(schema.get(), nullptr,
                                                    path.isEmpty() ? nullptr : path.constData());
    return GSettingsNode(QString::fromLatin1(schemaId), settings);
}

QStringList GSettingsNode::keys() const {
    const GSettingsSchemaRef schema = lookupInstalledSchema(m_schemaId.toLatin1().constData());
    return schema ? takeStrv(gio().g_settings_schema_list_keys(schema.get())) : QStringList();
}

QByteArray GSettingsNode::typeOf(const QString& key) const {
    const GSettingsSchemaRef schema = lookupInstalledSchema(m_schemaId.toLatin1().constData());
    const QByteArray name = key.toUtf8();
    // Asking GIO for a key the schema lacks is a fatal error, hence this test before the lookup.
    if (!schema || !gio().g_settings_schema_has_key(schema.get(), name.constData())) {
        return {};
    }
    GSettingsSchemaKey* schemaKey = gio().g_settings_schema_get_key(schema.get(), name.constData());
    const GVariantType* type = gio().g_settings_schema_key_get_value_type(schemaKey);
    const QByteArray result = gio().g_variant_type_equal(type, G_VARIANT_TYPE_STRING)         ? "s"
                              : gio().g_variant_type_equal(type, G_VARIANT_TYPE_STRING_ARRAY) ? "as"
                                                                                              : "";
    // The type belongs to the schema key, so it is compared before this release.
    gio().g_settings_schema_key_unref(schemaKey);
    return result;
}

bool GSettingsNode::isList(const QString& key) const {
    return typeOf(key) == "as";
}

QStringList GSettingsNode::strings(const QString& key) const {
    const QByteArray type = typeOf(key);
    const QByteArray name = key.toUtf8();
    if (type == "as") {
        return takeStrv(gio().g_settings_get_strv(m_settings.get(), name.constData()));
    }
    if (type == "s") {
        gchar* value = gio().g_settings_get_string(m_settings.get(), name.constData());
        const QString text = QString::fromUtf8(value);
        gio().g_free(value);
        return text.isEmpty() ? QStringList() : QStringList{text};
    }
    return {};
}

bool GSettingsNode::setString(const QString& key, const QString& value) {
    if (typeOf(key) != "s" ||
        !gio().g_settings_set_string(m_settings.get(), key.toUtf8().constData(),
                                     value.toUtf8().constData())) {
        return false;
    }
    GSettingsKey::sync();
    // strings() gives no entries for an empty string, so a written "" is compared with an empty
    // list.
    return strings(key) == (value.isEmpty() ? QStringList() : QStringList{value});
}

bool GSettingsNode::setStrings(const QString& key, const QStringList& values) {
    if (typeOf(key) != "as") {
        return false;
    }
    // GIO wants a null-terminated array of pointers. They only borrow from utf8, which must
    // therefore stay unchanged until the call returns.
    std::vector<QByteArray> utf8;
    std::vector<const gchar*> pointers;
    for (const QString& value : values) {
        utf8.push_back(value.toUtf8());
    }
    for (const QByteArray& value : utf8) {
        pointers.push_back(value.constData());
    }
    pointers.push_back(nullptr);
    if (!gio().g_settings_set_strv(m_settings.get(), key.toUtf8().constData(), pointers.data())) {
        return false;
    }
    GSettingsKey::sync();
    return strings(key) == values;
}

void GSettingsNode::reset(const QString& key) {
    gio().g_settings_reset(m_settings.get(), key.toUtf8().constData());
    GSettingsKey::sync();
}
