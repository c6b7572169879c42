#pragma once

#include <QString>

// The keys the framework itself keeps in the user's settings: the update check's and the
// startup document's. An application adds its own in its own header.
namespace DefaultsKeys {
inline const QString notifyUpdate = QStringLiteral("notifyUpdate");
inline const QString lastCheckDateForUpdate = QStringLiteral("lastCheckDateForUpdate");
inline const QString startupActionTag = QStringLiteral("StartupActionTag");
inline const QString startupSelectedDocBookmark = QStringLiteral("StartupSelectedDocBookmark");
}  // namespace DefaultsKeys
