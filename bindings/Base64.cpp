/*
 * Converts between bytes and Base64 text, keeping a null result (failure or nil) distinct from an
 * empty one. The two conversions are free functions handed out as Transform values, and
 * transformExecuter runs them after its null checks. Text to be decoded first passes through
 * asciiBytes, and the other public names forward to base64enc or base64dec.
 */
#include "bindings/Base64.h"

namespace {

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

QByteArray encode(const QByteArray& bytes) {
    const QByteArray text = bytes.toBase64();
    // Empty data must not end up null here, because base64enc turns a null array into a nil
    // string.
    return text.isNull() ? QByteArray("") : text;
}

QByteArray decode(const QByteArray& text) {
    QByteArray digits;
    digits.reserve(text.size());
    for (const char c : text) {
        // Whatever follows the first padding sign is ignored: "Zg==Zm8=" decodes like "Zg", to the
        // single byte "f".
        if (c == '=') {
            break;
        }
        if (c == ' ' || c == '\n' || c == '\r') {
            continue;
        }
        // Anything else outside the alphabet would decode to silently wrong bytes.
        if (!isAlphabet(c)) {
            return {};
        }
        digits.append(c);
    }
    const auto result = QByteArray::fromBase64Encoding(
        digits, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        return {};
    }
    return result.decoded.isNull() ? QByteArray("") : result.decoded;
}

// The text's ASCII bytes; nil when it holds anything else.
QByteArray asciiBytes(const QString& text) {
    if (text.isNull()) {
        return {};
    }
    // Size 0 with a fill character makes an empty but non-null array, so empty text decodes to
    // empty data and not to nil.
    QByteArray bytes(0, '\0');
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 0x7f) {
            return {};
        }
        bytes.append(char(c.unicode()));
    }
    return bytes;
}

}  // namespace

Base64::Transform Base64::encodeTransform() {
    return encode;
}

Base64::Transform Base64::decodeTransform() {
    return decode;
}

QByteArray Base64::transformExecuter(const QByteArray& data, const Transform& trans) {
    // Calling an empty std::function would throw, hence the test before the call.
    if (!trans || data.isNull()) {
        return {};
    }
    return trans(data);
}

QString Base64::base64enc(const QByteArray& data) {
    const QByteArray text = transformExecuter(data, encodeTransform());
    return text.isNull() ? QString() : QString::fromLatin1(text);
}

QString Base64::base64EncodedString(const QByteArray& data) {
    return base64enc(data);
}

QByteArray Base64::base64dec(const QString& text) {
    return transformExecuter(asciiBytes(text), decodeTransform());
}

QByteArray Base64::dataWithBase64EncodedString(const QString& text) {
    return base64dec(text);
}

// Decodes, despite the "enc" in its name.
QByteArray Base64::dataBase64enc(const QString& text) {
    return base64dec(text);
}

QByteArray Base64::dataFromBase64String(const QString& text) {
    return dataWithBase64EncodedString(text);
}
