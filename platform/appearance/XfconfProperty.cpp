#include "platform/appearance/XfconfProperty.h"

#include "platform/appearance/DesktopCommand.h"

#include <utility>

namespace {
const QString kTool = QStringLiteral("xfconf-query");
}  // namespace

QStringList XfconfProperty::arguments() const {
    return {QStringLiteral("-c"), m_channel, QStringLiteral("-p"), m_property};
}

std::optional<XfconfProperty> XfconfProperty::read(const QString& channel, const QString& property,
                                                   const QString& meaning,
                                                   const QString& absentValue, QString* failure) {
    XfconfProperty setting(channel, property, meaning, absentValue);
    if (!setting.reread(failure)) {
        return std::nullopt;
    }
    return setting;
}

bool XfconfProperty::reread(QString* failure) {
    const std::optional<DesktopCommand::Output> output =
        DesktopCommand::run(kTool, arguments(), failure);
    if (!output) {
        return false;
    }
    if (output->exitCode != 0) {
        if (output->standardError.contains(QLatin1String("does not exist"))) {
            m_value = m_absentValue;
            m_exists = false;
            return true;
        }
        *failure = DesktopCommand::failed(kTool, *output);
        return false;
    }
    const QString value = output->standardOutput.trimmed();
    if (value.isEmpty()) {
        *failure = QStringLiteral("%1 answered no %2 for %3.").arg(kTool, m_meaning, name());
        return false;
    }
    m_value = value;
    m_exists = true;
    return true;
}

QString XfconfProperty::write(const QString& value) {
    QStringList command = arguments();
    if (!m_exists) {
        command << QStringLiteral("-n") << QStringLiteral("-t") << QStringLiteral("string");
    }
    command << QStringLiteral("-s") << value;
    QString failure;
    const std::optional<DesktopCommand::Output> output =
        DesktopCommand::run(kTool, command, &failure);
    if (!output) {
        return failure;
    }
    if (output->exitCode != 0) {
        return DesktopCommand::failed(kTool, *output);
    }
    if (!reread(&failure)) {
        return failure;
    }
    if (!m_exists || m_value != value) {
        return QStringLiteral(
                   "Xfce's settings service did not keep the new %1 \u201c%2\u201d (is "
                   "xfconfd running?).")
            .arg(name(), value);
    }
    return {};
}

QString XfconfProperty::writeTogether(const Writes& writes) {
    // xfconf has no change sets: one property after another.
    for (const auto& [setting, value] : writes) {
        const QString failure = static_cast<XfconfProperty*>(setting)->write(value);
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return {};
}
