#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Base64 (RFC 4648 alphabet, padded, no line breaks) for data. Decoding skips space, line
// feed and carriage return, accepts missing final padding and stops at the first "=";
// any other character outside the alphabet, or text that is not ASCII, gives nil.
class Base64 {
public:
    // One step that turns bytes into bytes, or fails with a null QByteArray.
    using Transform = std::function<QByteArray(const QByteArray&)>;

    static QString base64enc(const QByteArray& data);
    static QString base64EncodedString(const QByteArray& data);

    static QByteArray base64dec(const QString& text);
    static QByteArray dataWithBase64EncodedString(const QString& text);
    static QByteArray dataBase64enc(const QString& text);
    static QByteArray dataFromBase64String(const QString& text);

    // The transform's output for the data; nil without a transform, for nil data or when
    // the transform fails.
    static QByteArray transformExecuter(const QByteArray& data, const Transform& trans);

    static Transform encodeTransform();
    static Transform decodeTransform();
};
