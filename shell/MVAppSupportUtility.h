#pragma once

#include <QString>
#include <QtGlobal>

// Support services of the shell; class methods only.
class MVAppSupportUtility {
public:
    MVAppSupportUtility() = delete;

    // The display form of a release number (major × 10000 + minor × 100 + patch):
    // 10201 → "1.2.1", 10200 → "1.2", 1201 → "1.2.01"; fewer than four digits → "".
    static QString calcReleaseString(qint64 release);
};
