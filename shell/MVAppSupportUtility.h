#pragma once

#include <QString>
#include <QtGlobal>

class QObject;

// Support services of the shell; class methods only. The actions take the sending control
// and do not look at it.
class MVAppSupportUtility {
public:
    MVAppSupportUtility() = delete;

    // The display form of a release number (major × 10000 + minor × 100 + patch):
    // 10201 → "1.2.1", 10200 → "1.2", 1201 → "1.2.01"; fewer than four digits → "".
    static QString calcReleaseString(qint64 release);

    // The support mail: its subject names the application, its release and the running
    // system; the URL carries the subject percent-encoded for a URL query.
    static QString supportMailSubject();
    static QString supportMailUrlText();
    // Percent-encodes every character a URL query may not hold, as UTF-8 bytes.
    static QString percentEncodedForUrlQuery(const QString& text);

    static void emailUs(QObject* sender);
    static void emailBrellin(QObject* sender);
    static void visitAppUrl(QObject* sender);
    static void visitUs(QObject* sender);
    static void visitBrellin(QObject* sender);
    static void visitBrellinMajorUpgrade(QObject* sender);
    static void visitTwitter(QObject* sender);
    static void openAppStoreList(QObject* sender);
    static void openAppStorePage(QObject* sender);

    // Newer-version alerts: true when the user chose to go to the download, which opens
    // the home page.
    static bool sayFilecreatedWithANewerVersion(QObject* sender);
    static bool dataIn_ApplicationSupportFolder_CreatedWithANewerVersion(QObject* sender);
};
