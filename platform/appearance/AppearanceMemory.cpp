#include "platform/appearance/AppearanceMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// A few names and values; anything larger is not ours.
constexpr qint64 kMaxFileSize = 64 * 1024;

QString path() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/lumenswap/appearance-switch.json");
}

QJsonObject toJson(const AppearanceMemory::Settings& settings) {
    QJsonObject object;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        object.insert(it.key(), it.value());
    }
    return object;
}

std::optional<AppearanceMemory::Settings> fromJson(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    AppearanceMemory::Settings settings;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString()) {
            return std::nullopt;
        }
        settings.insert(it.key(), it.value().toString());
    }
    return settings;
}

}  // namespace

namespace AppearanceMemory {

Settings plan(const std::optional<Switch>& last, const Settings& current, bool dark,
              const Settings& planned) {
    if (last && last->beforeDark == dark && last->after == current &&
        last->before.keys() == current.keys()) {
        return last->before;
    }
    return planned;
}

std::optional<Switch> load() {
    const QFileInfo info(path());
    if (!info.isFile() || info.isSymLink() || info.size() > kMaxFileSize) {
        return std::nullopt;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonObject object = QJsonDocument::fromJson(file.read(kMaxFileSize)).object();
    const std::optional<Settings> before = fromJson(object.value(QLatin1String("before")));
    const std::optional<Settings> after = fromJson(object.value(QLatin1String("after")));
    const QJsonValue beforeDark = object.value(QLatin1String("beforeDark"));
    if (!before || !after || !beforeDark.isBool()) {
        return std::nullopt;
    }
    return Switch{*before, beforeDark.toBool(), *after};
}

void save(const Switch& done) {
    const QString file = path();
    if (!QDir().mkpath(QFileInfo(file).path()) || QFileInfo(file).isSymLink()) {
        return;
    }
    QJsonObject object;
    object.insert(QLatin1String("before"), toJson(done.before));
    object.insert(QLatin1String("beforeDark"), done.beforeDark);
    object.insert(QLatin1String("after"), toJson(done.after));
    // Losing the record only costs the exact restore; the switch itself has happened.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        out.commit();
    }
}

void forget() {
    QFile::remove(path());
}

}  // namespace AppearanceMemory
