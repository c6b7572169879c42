#pragma once

#include <QString>

// Every key this application keeps in the user's settings.
namespace DefaultsKeys {
inline const QString lastVersionUsedToUpdatePref = QStringLiteral("lastVersionUsedToUpdatePref");
inline const QString notifyUpdate = QStringLiteral("notifyUpdate");
inline const QString alertSuppression = QStringLiteral("AlertSuppression");
inline const QString lastCheckDateForUpdate = QStringLiteral("lastCheckDateForUpdate");
inline const QString startupActionTag = QStringLiteral("StartupActionTag");
inline const QString startupSelectedDocBookmark = QStringLiteral("StartupSelectedDocBookmark");
}  // namespace DefaultsKeys
