#pragma once

#include "shell/FrameworkDefaultsKeys.h"

#include <QString>

// Every key this application keeps in the user's settings: the framework's (included
// above) and its own.
namespace DefaultsKeys {
inline const QString lastVersionUsedToUpdatePref = QStringLiteral("lastVersionUsedToUpdatePref");
inline const QString alertSuppression = QStringLiteral("AlertSuppression");
}  // namespace DefaultsKeys
