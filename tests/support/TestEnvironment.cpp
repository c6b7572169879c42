#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

TestEnvironment::TestEnvironment() {
    const QString root = m_root.path();
    for (const QString& dir : {home(), configHome(), dataHome(), home() + QStringLiteral("/.cache"),
                               home() + QStringLiteral("/.local/state"), runtimeDir()}) {
        QDir().mkpath(dir);
    }
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    set("HOME", home().toLocal8Bit());
    set("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    set("XDG_DATA_HOME", dataHome().toLocal8Bit());
    set("XDG_CACHE_HOME", (home() + QStringLiteral("/.cache")).toLocal8Bit());
    set("XDG_STATE_HOME", (home() + QStringLiteral("/.local/state")).toLocal8Bit());
    set("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
    set("XDG_CONFIG_DIRS", (root + QStringLiteral("/etc-xdg")).toLocal8Bit());
    set("GSETTINGS_BACKEND", "keyfile");
    set("DBUS_SESSION_BUS_ADDRESS",
        ("unix:path=" + root + QStringLiteral("/no-bus")).toLocal8Bit());
}

TestEnvironment::~TestEnvironment() {
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->second.startsWith('\0')) {
            qunsetenv(it->first.constData());
        } else {
            qputenv(it->first.constData(), it->second);
        }
    }
}

void TestEnvironment::remember(const char* name) {
    for (const auto& saved : m_saved) {
        if (saved.first == name) {
            return;
        }
    }
    m_saved.append(
        {QByteArray(name), qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray(1, '\0')});
}

void TestEnvironment::set(const char* name, const QByteArray& value) {
    remember(name);
    qputenv(name, value);
}

void TestEnvironment::unset(const char* name) {
    remember(name);
    qunsetenv(name);
}
