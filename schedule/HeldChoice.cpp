#include "schedule/HeldChoice.h"

#include "platform/core/SafeFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qint64 kMaxFileSize = 4096;

QString path() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/lumenswap/held-choice.json");
}

}  // namespace

namespace HeldChoices {

std::optional<HeldChoice> load() {
    const SafeFile::ReadResult read =
        SafeFile::readRegularFile(path(), kMaxFileSize, SafeFile::Links::Refuse);
    if (!read.ok()) {
        return std::nullopt;
    }
    const QJsonObject object = QJsonDocument::fromJson(read.data).object();
    const QJsonValue dark = object.value(QStringLiteral("dark"));
    const QDateTime madeAt =
        QDateTime::fromString(object.value(QStringLiteral("madeAt")).toString(), Qt::ISODateWithMs);
    if (!dark.isBool() || !madeAt.isValid()) {
        return std::nullopt;
    }
    return HeldChoice{dark.toBool(), madeAt.toUTC()};
}

bool save(const HeldChoice& choice) {
    const QJsonObject object{
        {QStringLiteral("dark"), choice.dark},
        {QStringLiteral("madeAt"), choice.madeAt.toUTC().toString(Qt::ISODateWithMs)},
    };
    return SafeFile::writeFileAtomically(path(), QJsonDocument(object).toJson(), 0600).ok;
}

void forget() {
    SafeFile::removeFile(path());
}

}  // namespace HeldChoices
