#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// GTK themes installed the way a theme package installs them, in a themes folder of the test's
// own ($XDG_DATA_HOME/themes unless told): <themes>/<name>/gtk-3.0/gtk.css.
namespace GtkThemeFolders {

// `file` is the theme's file below its folder: "gtk-3.0/gtk.css", "gtk-2.0/gtkrc", …
inline bool install(const QString& name, const QString& file = QStringLiteral("gtk-3.0/gtk.css"),
                    QString themes = {}) {
    if (themes.isEmpty()) {
        themes = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/themes");
    }
    const QString path = themes + u'/' + name + u'/' + file;
    QFile css(path);
    return QDir().mkpath(QFileInfo(path).path()) && css.open(QIODevice::WriteOnly) &&
           css.write("/* a theme of the test's own */\n") > 0;
}

inline bool installAll(const QStringList& names) {
    for (const QString& name : names) {
        if (!install(name)) {
            return false;
        }
    }
    return true;
}

}  // namespace GtkThemeFolders
