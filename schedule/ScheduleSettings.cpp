#include "schedule/ScheduleSettings.h"

#include <cmath>
#include <limits>

namespace {

using Error = std::optional<ScheduleSettingsError>;

Error failure(const QString& key, const QString& message) {
    return ScheduleSettingsError{key, message};
}

// A value as a message shows it: text in quotes, numbers as written.
QString shown(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return QLatin1Char('"') + value.toString() + QLatin1Char('"');
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QMetaType::Double:
        case QMetaType::Float:
            return QString::number(value.toDouble(), 'g', 15);
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
            return QString::number(value.toLongLong());
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UShort:
            return QString::number(value.toULongLong());
        default:
            return QStringLiteral("a %1").arg(QLatin1String(value.typeName()));
    }
}

// A value stored as a number, not text that reads as one; a double only when integral.
std::optional<qint64> wholeNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return value.toLongLong();
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Past the largest qint64 is out of every range anyway.
            return qint64(
                std::min<qulonglong>(value.toULongLong(), std::numeric_limits<qint64>::max()));
        case QMetaType::Double:
        case QMetaType::Float: {
            const double number = value.toDouble();
            if (std::isfinite(number) && std::trunc(number) == number &&
                std::fabs(number) < 9.0e15) {
                return qint64(number);
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> number(const QVariant& value) {
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        return value.toDouble();
    }
    if (const std::optional<qint64> whole = wholeNumber(value)) {
        return double(*whole);
    }
    return std::nullopt;
}

// Exactly "HH:MM", 00:00 to 23:59.
std::optional<QTime> clockTime(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    const QString text = value.toString();
    const auto digit = [&text](int i) { return text.at(i) >= u'0' && text.at(i) <= u'9'; };
    if (text.size() != 5 || !digit(0) || !digit(1) || text.at(2) != u':' || !digit(3) ||
        !digit(4)) {
        return std::nullopt;
    }
    const int hours = text.left(2).toInt();
    const int minutes = text.mid(3).toInt();
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return QTime(hours, minutes);
}

Error readMode(const QVariant& value, ScheduleSettings::Mode& mode) {
    if (!value.isValid()) {
        return std::nullopt;
    }
    const std::optional<qint64> whole = wholeNumber(value);
    if (!whole || *whole < 0 || *whole > 2) {
        return failure(ScheduleKeys::mode,
                       QStringLiteral("%1 is %2, not 0 (off), 1 (fixed times) or 2 (sunset "
                                      "and sunrise)")
                           .arg(ScheduleKeys::mode, shown(value)));
    }
    mode = ScheduleSettings::Mode(*whole);
    return std::nullopt;
}

Error readTime(const QString& key, const QVariant& value, QTime& time) {
    if (!value.isValid()) {
        return std::nullopt;
    }
    const std::optional<QTime> read = clockTime(value);
    if (!read) {
        return failure(key, QStringLiteral("%1 is %2, not a time as HH:MM").arg(key, shown(value)));
    }
    time = *read;
    return std::nullopt;
}

Error readOffset(const QString& key, const QVariant& value, int& minutes) {
    if (!value.isValid()) {
        return std::nullopt;
    }
    const std::optional<qint64> whole = wholeNumber(value);
    if (!whole) {
        return failure(
            key, QStringLiteral("%1 is %2, not a whole number of minutes").arg(key, shown(value)));
    }
    if (*whole < -720 || *whole > 720) {
        return failure(key, QStringLiteral("%1 is %2, outside -720 to 720").arg(key, shown(value)));
    }
    minutes = int(*whole);
    return std::nullopt;
}

Error readDegrees(const QString& key, const QVariant& value, double limit,
                  std::optional<double>& degrees) {
    if (!value.isValid()) {
        return std::nullopt;
    }
    const std::optional<double> read = number(value);
    if (!read) {
        return failure(key,
                       QStringLiteral("%1 is %2, not a number of degrees").arg(key, shown(value)));
    }
    if (!(std::fabs(*read) <= limit)) {  // NaN too
        return failure(
            key, QStringLiteral("%1 is %2, outside %3 to %4")
                     .arg(key, shown(value), QString::number(-limit), QString::number(limit)));
    }
    degrees = ScheduleSettings::rounded(*read);
    return std::nullopt;
}

Error read(const std::function<QVariant(const QString&)>& value, ScheduleSettings& settings) {
    if (Error error = readMode(value(ScheduleKeys::mode), settings.mode)) {
        return error;
    }
    if (Error error =
            readTime(ScheduleKeys::darkTime, value(ScheduleKeys::darkTime), settings.darkTime)) {
        return error;
    }
    if (Error error =
            readTime(ScheduleKeys::lightTime, value(ScheduleKeys::lightTime), settings.lightTime)) {
        return error;
    }
    if (Error error = readOffset(ScheduleKeys::darkOffset, value(ScheduleKeys::darkOffset),
                                 settings.darkOffset)) {
        return error;
    }
    if (Error error = readOffset(ScheduleKeys::lightOffset, value(ScheduleKeys::lightOffset),
                                 settings.lightOffset)) {
        return error;
    }
    if (Error error = readDegrees(ScheduleKeys::latitude, value(ScheduleKeys::latitude), 90,
                                  settings.latitude)) {
        return error;
    }
    if (Error error = readDegrees(ScheduleKeys::longitude, value(ScheduleKeys::longitude), 180,
                                  settings.longitude)) {
        return error;
    }
    const QVariant place = value(ScheduleKeys::place);
    if (place.isValid()) {
        if (place.typeId() != QMetaType::QString) {
            return failure(ScheduleKeys::place, QStringLiteral("%1 is %2, not a place name")
                                                    .arg(ScheduleKeys::place, shown(place)));
        }
        settings.place = place.toString();
    }
    const QVariant automatic = value(ScheduleKeys::automaticLocation);
    if (automatic.isValid()) {
        if (automatic.typeId() != QMetaType::Bool) {
            return failure(ScheduleKeys::automaticLocation,
                           QStringLiteral("%1 is %2, not true or false")
                               .arg(ScheduleKeys::automaticLocation, shown(automatic)));
        }
        settings.automaticLocation = automatic.toBool();
    }
    if (settings.latitude.has_value() != settings.longitude.has_value()) {
        const QString& given = settings.latitude ? ScheduleKeys::latitude : ScheduleKeys::longitude;
        const QString& missing =
            settings.latitude ? ScheduleKeys::longitude : ScheduleKeys::latitude;
        return failure(
            missing,
            QStringLiteral("%1 is set but %2 is not; give both or neither").arg(given, missing));
    }

    if (settings.mode == ScheduleSettings::Mode::FixedTimes &&
        settings.darkTime == settings.lightTime) {
        return failure(ScheduleKeys::darkTime,
                       QStringLiteral("%1 and %2 are both %3; dark and light need two times")
                           .arg(ScheduleKeys::darkTime, ScheduleKeys::lightTime,
                                settings.darkTime.toString(QStringLiteral("HH:mm"))));
    }
    return std::nullopt;
}

}  // namespace

double ScheduleSettings::rounded(double degrees) {
    return std::round(degrees * 100.0) / 100.0;
}

ParsedSchedule parseSchedule(const std::function<QVariant(const QString&)>& value) {
    ParsedSchedule parsed;
    parsed.error = read(value, parsed.settings);
    if (parsed.error) {
        parsed.settings = ScheduleSettings();
    }
    return parsed;
}
