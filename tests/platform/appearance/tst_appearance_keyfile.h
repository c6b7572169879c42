#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>

// The keyfile that the GSettings keyfile backend keeps; its group is the schema's path, by
// default [org/gnome/desktop/interface]. Values are in GVariant text form, as the backend writes
// them: 'prefer-dark'.
namespace InterfaceKeyfile {

inline const QString kGroup = QStringLiteral("[org/gnome/desktop/interface]");

// Null when the file or the key is absent.
inline QString value(const QString& path, const QString& key, const QString& group = kGroup) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == group;
        } else if (inGroup && line.startsWith(key + QLatin1Char('='))) {
            return line.mid(key.size() + 1).trimmed();
        }
    }
    return {};
}

inline QString quoted(const QString& text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Replaces the file with one holding the given keys (a null value leaves its key out).
inline bool write(const QString& path, const QString& colorScheme, const QString& gtkTheme,
                  const QString& group = kGroup) {
    QDir().mkpath(QFileInfo(path).path());
    QString text = group + QLatin1Char('\n');
    if (!colorScheme.isNull()) {
        text += QStringLiteral("color-scheme=%1\n").arg(quoted(colorScheme));
    }
    if (!gtkTheme.isNull()) {
        text += QStringLiteral("gtk-theme=%1\n").arg(quoted(gtkTheme));
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

}  // namespace InterfaceKeyfile
