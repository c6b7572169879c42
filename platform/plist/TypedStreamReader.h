#pragma once

#include <QByteArray>
#include <QString>

// Reads the typedstream format of non-keyed archives, as far as restoring an archived
// attributed string needs. The input may be hostile: anything it cannot read whole,
// anything malformed and anything over the limits of TypedStreamLimits.h gives nil.
class TypedStreamReader {
public:
    // The plain text of an archived NSAttributedString or NSMutableAttributedString; a null
    // QString for anything else.
    static QString attributedStringText(const QByteArray& archive);
};
