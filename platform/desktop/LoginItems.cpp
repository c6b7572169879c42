// GLib first: its headers use names Qt defines as macros.
#include <glib.h>

#include "platform/desktop/LoginItems.h"

#include "platform/core/Bundle.h"
#include "platform/core/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <memory>

namespace {

constexpr char desktopGroup[] = "Desktop Entry";

struct KeyFileDeleter {
    void operator()(GKeyFile* file) const { g_key_file_unref(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileDeleter>;

KeyFile loadKeyFile(const QString& path) {
    KeyFile file(g_key_file_new());
    GError* error = nullptr;
    const QByteArray native = QFile::encodeName(path);
    if (!g_key_file_load_from_file(file.get(), native.constData(), G_KEY_FILE_KEEP_TRANSLATIONS,
                                   &error)) {
        g_clear_error(&error);
        return nullptr;
    }
    return file;
}

QString stringValue(GKeyFile* file, const char* key) {
    gchar* value = g_key_file_get_string(file, desktopGroup, key, nullptr);
    const QString text = value ? QString::fromUtf8(value) : QString();
    g_free(value);
    return text;
}

bool boolValue(GKeyFile* file, const char* key, bool fallback) {
    GError* error = nullptr;
    const gboolean value = g_key_file_get_boolean(file, desktopGroup, key, &error);
    if (error) {
        g_clear_error(&error);
        return fallback;
    }
    return value;
}

QString userAutostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QStringList systemAutostartFolders() {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty()) {
        dirs = QStringLiteral("/etc/xdg");
    }
    QStringList folders;
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        folders.append(dir + QStringLiteral("/autostart"));
    }
    return folders;
}

bool isSafeIdentifier(const QString& identifier) {
    if (identifier.isEmpty() || identifier.startsWith(u'.')) {
        return false;
    }
    for (QChar c : identifier) {
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_')) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace LoginItems {

QString helperProgramPath() {
    return InstallLayout::helperProgram(QCoreApplication::applicationDirPath());
}

QString autostartPath(const QString& identifier) {
    return userAutostartFolder() + u'/' + identifier + QStringLiteral(".desktop");
}

QString execLine(const QString& program) {
    // Inside double quotes a backslash goes before ", `, $ and \; % is doubled. A program
    // path holding % is run through env, since some readers look the program up before
    // they undo the %%.
    QString quoted;
    for (QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        if (c == u'%') {
            quoted += u'%';
        }
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    return program.contains(u'%') ? QStringLiteral("env ") + quoted : quoted;
}

bool enable(const QString& identifier, const QString& helperProgram) {
    if (!isSafeIdentifier(identifier)) {
        return false;
    }
    const QString entry = Bundle::main().pathForResource(identifier, QStringLiteral("desktop"),
                                                         QStringLiteral("LoginItems"));
    const QFileInfo program(helperProgram);
    if (entry.isEmpty() || !program.isAbsolute() || !program.isExecutable()) {
        return false;
    }
    KeyFile file = loadKeyFile(entry);
    if (!file || !g_key_file_has_group(file.get(), desktopGroup)) {
        return false;
    }
    // GKeyFile applies the string escapes (\\, \s, …) on top of the Exec quoting.
    const QByteArray exec = execLine(program.absoluteFilePath()).toUtf8();
    const QByteArray tryExec = program.absoluteFilePath().toUtf8();
    g_key_file_set_string(file.get(), desktopGroup, "Exec", exec.constData());
    g_key_file_set_string(file.get(), desktopGroup, "TryExec", tryExec.constData());
    g_key_file_remove_key(file.get(), desktopGroup, "Hidden", nullptr);
    g_key_file_set_boolean(file.get(), desktopGroup, "X-GNOME-Autostart-enabled", TRUE);
    gsize length = 0;
    gchar* data = g_key_file_to_data(file.get(), &length, nullptr);
    const QByteArray content(data, qsizetype(length));
    g_free(data);

    if (!QDir().mkpath(userAutostartFolder())) {
        return false;
    }
    QSaveFile out(autostartPath(identifier));
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool disable(const QString& identifier) {
    if (!isSafeIdentifier(identifier)) {
        return false;
    }
    const QString path = autostartPath(identifier);
    return !QFileInfo::exists(path) || QFile::remove(path);
}

}  // namespace LoginItems

bool SMLoginItemSetEnabled(const QString& identifier, bool enabled) {
    return enabled ? LoginItems::enable(identifier, LoginItems::helperProgramPath())
                   : LoginItems::disable(identifier);
}

std::optional<QVariantList> SMCopyAllJobDictionaries(const QString& domain) {
    if (domain != QLatin1String(kSMDomainUserLaunchd)) {
        return std::nullopt;
    }
    QVariantList jobs;
    QSet<QString> seen;
    QStringList folders{userAutostartFolder()};
    folders += systemAutostartFolders();
    for (const QString& folder : folders) {
        const QStringList names =
            QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            if (seen.contains(name)) {
                continue;
            }
            seen.insert(name);
            KeyFile file = loadKeyFile(folder + u'/' + name);
            if (!file || !g_key_file_has_group(file.get(), desktopGroup)) {
                continue;
            }
            const bool enabled = !boolValue(file.get(), "Hidden", false) &&
                                 boolValue(file.get(), "X-GNOME-Autostart-enabled", true);
            jobs.append(QVariantMap{
                {QStringLiteral("Label"), name.chopped(int(sizeof(".desktop")) - 1)},
                {QStringLiteral("OnDemand"), enabled},
                {QStringLiteral("Program"), stringValue(file.get(), "Exec")},
            });
        }
    }
    return jobs;
}
