#pragma once

#include "platform/appearance/Setting.h"

#include <QString>
#include <QStringList>

#include <optional>

// A string property of an xfconf channel, read and written with xfconf-query (fixed
// arguments, never a shell). A property that does not exist yet reads as a default and is
// created by the first write.
class XfconfProperty final : public Setting {
public:
    // The property as it is now; nullopt when the tool cannot tell (`failure` says why).
    // `meaning` names its value in messages ("theme name").
    static std::optional<XfconfProperty> read(const QString& channel, const QString& property,
                                              const QString& meaning, const QString& absentValue,
                                              QString* failure);

    QString name() const override { return m_channel + QLatin1Char(' ') + m_property; }
    QString value() const override { return m_value; }
    bool exists() const { return m_exists; }
    bool differsFrom(const QString& value) const override { return !m_exists || value != m_value; }
    const char* kind() const override { return "xfconf"; }
    QString writeTogether(const Writes& writes) override;

private:
    XfconfProperty(QString channel, QString property, QString meaning, QString absentValue)
        : m_channel(std::move(channel)),
          m_property(std::move(property)),
          m_meaning(std::move(meaning)),
          m_absentValue(std::move(absentValue)) {}
    // Reads the property again; false with `failure` when the tool cannot tell.
    bool reread(QString* failure);
    QString write(const QString& value);
    QStringList arguments() const;

    QString m_channel;
    QString m_property;
    QString m_meaning;
    QString m_absentValue;
    QString m_value;
    bool m_exists = true;
};
