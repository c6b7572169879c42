#include "shell/MVAppSupportUtility.h"

QString MVAppSupportUtility::calcReleaseString(qint64 release) {
    const QString text = QString::number(release);
    const qsizetype length = text.size();
    if (length < 4) {
        return QString(u""_qs);
    }
    QString major;
    QString minor;
    QString patch;
    if (length == 4) {
        major = text.mid(0, 1);
        minor = text.mid(1, 1);
        patch = text.mid(2, 2);
    } else {
        major = text.left(length - 4);
        minor = text.mid(length - 4, 2);
        if (minor.startsWith(u'0')) {
            minor = text.mid(length - 3, 1);
        }
        patch = text.mid(length - 2, 2);
        if (patch.startsWith(u'0')) {
            patch = text.mid(length - 1, 1);
        }
    }
    QString joined = major + u'.' + minor + u'.' + patch;
    if (joined.endsWith(QStringLiteral(".0"))) {
        joined.chop(2);
    }
    return joined;
}
