#include "platform/appearance/AppearanceMemory.h"

#include "platform/core/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

namespace {

// A setting's value is a theme or scheme name: a switch with a longer one is not recorded,
// and a record holds only a few settings. So the file stays far below its bound whatever the
// desktop holds, even with every character escaped.
constexpr qsizetype kMaxValueBytes = 256;
constexpr qsizetype kMaxNameBytes = 128;
constexpr qsizetype kMaxSettings = 8;
constexpr qint64 kMaxFileSize = 64 * 1024;

QString path() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/lumenswap/appearance-switch.json");
}

bool fits(const QString& name, const QString& value) {
    return name.toUtf8().size() <= kMaxNameBytes && value.toUtf8().size() <= kMaxValueBytes;
}

bool fits(const AppearanceMemory::Settings& settings) {
    if (settings.size() > kMaxSettings) {
        return false;
    }
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        if (!fits(it.key(), it.value())) {
            return false;
        }
    }
    return true;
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
    if (!fits(settings)) {
        return std::nullopt;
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
    const SafeFile::ReadResult read =
        SafeFile::readRegularFile(path(), kMaxFileSize, SafeFile::Links::Refuse);
    if (!read.ok()) {
        return std::nullopt;
    }
    const QJsonObject object = QJsonDocument::fromJson(read.data).object();
    const std::optional<Settings> before = fromJson(object.value(QLatin1String("before")));
    const std::optional<Settings> after = fromJson(object.value(QLatin1String("after")));
    const QJsonValue beforeDark = object.value(QLatin1String("beforeDark"));
    if (!before || !after || !beforeDark.isBool()) {
        return std::nullopt;
    }
    return Switch{*before, beforeDark.toBool(), *after};
}

void save(const Switch& done) {
    // A record that cannot be made no longer describes the last switch: it goes.
    if (!fits(done.before) || !fits(done.after)) {
        forget();
        return;
    }
    QJsonObject object;
    object.insert(QLatin1String("before"), toJson(done.before));
    object.insert(QLatin1String("beforeDark"), done.beforeDark);
    object.insert(QLatin1String("after"), toJson(done.after));
    // Losing the record only costs the exact restore; the switch itself has happened.
    if (!SafeFile::writeFileAtomically(path(), QJsonDocument(object).toJson(QJsonDocument::Compact),
                                       S_IRUSR | S_IWUSR)
             .ok) {
        forget();
    }
}

void forget() {
    SafeFile::removeFile(path());
}

}  // namespace AppearanceMemory
