// GLib first: its headers use names Qt defines as macros.
#include <glib.h>

#include "platform/desktop/LoginItems.h"

#include "platform/core/Bundle.h"
#include "platform/core/InstallLayout.h"
#include "platform/core/Notices.h"
#include "platform/core/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <memory>

#include <sys/stat.h>

namespace {

constexpr char desktopGroup[] = "Desktop Entry";
// Desktop entries are a few KiB, translations included.
constexpr qint64 kMaxEntryBytes = 1 << 20;

struct KeyFileDeleter {
    void operator()(GKeyFile* file) const { g_key_file_unref(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileDeleter>;

// Entries are read as the desktop reads them, through links, but never from a FIFO or a
// device and never without bound.
// Translations are kept only for an entry that is written back; reading one for its state
// skips them (a desktop's own entries carry a hundred of them).
enum class Translations { Keep, Skip };

KeyFile loadKeyFile(const QString& path, Translations translations) {
    const SafeFile::ReadResult read = SafeFile::readRegularFile(path, kMaxEntryBytes);
    if (!read.ok()) {
        return nullptr;
    }
    KeyFile file(g_key_file_new());
    GError* error = nullptr;
    if (!g_key_file_load_from_data(
            file.get(), read.data.constData(), gsize(read.data.size()),
            translations == Translations::Keep ? G_KEY_FILE_KEEP_TRANSLATIONS : G_KEY_FILE_NONE,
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

// The folder's desktop entries by name, sorted. Filtered by hand: a name filter would
// compile a regular expression, a cost paid at every start.
QStringList desktopEntries(const QString& folder) {
    QStringList entries = QDir(folder).entryList(QDir::Files, QDir::Name);
    entries.removeIf([](const QString& name) { return !name.endsWith(QLatin1String(".desktop")); });
    return entries;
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
    const auto broken = [&](const QString& what) {
        Notices::report(
            QStringLiteral("login:install:") + identifier,
            QCoreApplication::translate("LoginItems", "Launch at Login could not be turned on"),
            QCoreApplication::translate("LoginItems",
                                        "This installation of Lumenswap is incomplete: %1.")
                .arg(what));
        return false;
    };
    if (!program.isAbsolute() || !program.isExecutable()) {
        return broken(QStringLiteral("the login helper %1 is missing").arg(helperProgram));
    }
    KeyFile file = entry.isEmpty() ? nullptr : loadKeyFile(entry, Translations::Keep);
    if (!file || !g_key_file_has_group(file.get(), desktopGroup)) {
        return broken(
            QStringLiteral("its login entry %1.desktop is missing or unreadable").arg(identifier));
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

    const QString path = autostartPath(identifier);
    const SafeFile::WriteResult written =
        SafeFile::writeFileAtomically(path, content, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    if (!written.ok) {
        Notices::report(
            QStringLiteral("login:enable:") + written.reason,
            QCoreApplication::translate("LoginItems", "Launch at Login could not be turned on"),
            QCoreApplication::translate("LoginItems", "The login entry %1 %2.")
                .arg(path, written.reason));
    }
    return written.ok;
}

bool disable(const QString& identifier) {
    if (!isSafeIdentifier(identifier)) {
        return false;
    }
    // A link in its place is removed itself; what it points to is left alone.
    const QString path = autostartPath(identifier);
    const SafeFile::WriteResult removed = SafeFile::removeFile(path);
    if (!removed.ok) {
        Notices::report(
            QStringLiteral("login:disable:") + removed.reason,
            QCoreApplication::translate("LoginItems", "Launch at Login could not be turned off"),
            QCoreApplication::translate("LoginItems", "The login entry %1 %2.")
                .arg(path, removed.reason));
    }
    return removed.ok;
}

void removeInterruptedWrites() {
    const QString folder = Bundle::main().resourcePath() + QStringLiteral("/LoginItems");
    for (const QString& entry : desktopEntries(folder)) {
        const QString identifier = entry.chopped(int(sizeof(".desktop")) - 1);
        if (isSafeIdentifier(identifier)) {
            SafeFile::removeInterruptedWrites(autostartPath(identifier));
        }
    }
}

}  // namespace LoginItems

bool SMLoginItemSetEnabled(const QString& identifier, bool enabled) {
    return enabled ? LoginItems::enable(identifier, LoginItems::helperProgramPath())
                   : LoginItems::disable(identifier);
}

namespace {

// The job an autostart entry describes; nothing when it is not a desktop entry.
std::optional<QVariantMap> jobDictionary(const QString& folder, const QString& name) {
    KeyFile file = loadKeyFile(folder + u'/' + name, Translations::Skip);
    if (!file || !g_key_file_has_group(file.get(), desktopGroup)) {
        return std::nullopt;
    }
    const bool enabled = !boolValue(file.get(), "Hidden", false) &&
                         boolValue(file.get(), "X-GNOME-Autostart-enabled", true);
    return QVariantMap{
        {QStringLiteral("Label"), name.chopped(int(sizeof(".desktop")) - 1)},
        {QStringLiteral("OnDemand"), enabled},
        {QStringLiteral("Program"), stringValue(file.get(), "Exec")},
    };
}

QStringList autostartFolders() {
    return QStringList{userAutostartFolder()} + systemAutostartFolders();
}

}  // namespace

std::optional<QVariantList> SMCopyAllJobDictionaries(const QString& domain) {
    if (domain != QLatin1String(kSMDomainUserLaunchd)) {
        return std::nullopt;
    }
    QVariantList jobs;
    QSet<QString> seen;
    for (const QString& folder : autostartFolders()) {
        for (const QString& name : desktopEntries(folder)) {
            if (seen.contains(name)) {
                continue;
            }
            seen.insert(name);
            if (const std::optional<QVariantMap> job = jobDictionary(folder, name)) {
                jobs.append(*job);
            }
        }
    }
    return jobs;
}

std::optional<QVariantMap> SMJobCopyDictionary(const QString& domain, const QString& label) {
    if (domain != QLatin1String(kSMDomainUserLaunchd) || !isSafeIdentifier(label)) {
        return std::nullopt;
    }
    const QString name = label + QStringLiteral(".desktop");
    for (const QString& folder : autostartFolders()) {
        // The first folder that has the entry decides, as in the copy of them all.
        if (QFileInfo(folder + u'/' + name).isFile()) {
            return jobDictionary(folder, name);
        }
    }
    return std::nullopt;
}
