/*
 * Gets the plain text out of an archived attributed string. The archive is checked for size, then
 * read into a table by TypedStream, and the functions here look up entries by number, from the
 * attributed string to the string it holds. A null QString means failure at each stage and passes
 * straight up to the caller.
 */
#include "platform/plist/TypedStreamReader.h"

#include "platform/plist/TypedStream.h"
#include "platform/plist/TypedStreamLimits.h"

#include <QSet>
#include <QStringDecoder>

namespace {

using Value = TypedStream::Value;
using Entry = TypedStream::Entry;

// NSString and NSMutableString: one '+' of UTF-8.
QString stringText(const TypedStream& stream, int entry) {
    const Entry* string = stream.object(entry, "NSString");
    if (!string || string->values.size() != 1 || string->values.front().type != '+') {
        return {};
    }
    // The flag keeps a leading byte order mark as a character, so it still counts in the UTF-16
    // length the runs must add up to.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(string->values.front().bytes);
    if (decoder.hasError()) {
        return {};
    }
    // Text with no characters must not be null, or attributedText would take it for a failure.
    return text.isNull() ? QStringLiteral("") : text;
}

// The string, then runs (attribute-dictionary number, length in UTF-16 units) covering it
// exactly; a number seen for the first time is followed by its dictionary.
QString attributedText(const TypedStream& stream, int entry) {
    const Entry* attributed = stream.object(entry, "NSAttributedString");
    if (!attributed || attributed->values.empty() || attributed->values.front().type != '@') {
        return {};
    }
    const QString text = stringText(stream, attributed->values.front().entry);
    if (text.isNull()) {
        return {};
    }
    const std::vector<Value>& values = attributed->values;
    QSet<qint64> dictionaries;
    qint64 covered = 0;
    // For "Hello", the values i 1, I 3, @, i 1, I 2 bring covered to 3 and then 5; the second run
    // has no dictionary because number 1 is already known.
    for (size_t i = 1; i < values.size();) {
        if (i + 1 >= values.size() || values[i].type != 'i' || values[i + 1].type != 'I') {
            return {};
        }
        const qint64 number = values[i].integer;
        covered += values[i + 1].integer;
        i += 2;
        if (!dictionaries.contains(number)) {
            if (i >= values.size() || values[i].type != '@' ||
                !stream.object(values[i].entry, "NSDictionary")) {
                return {};
            }
            dictionaries.insert(number);
            ++i;
        }
        if (covered > text.size()) {
            return {};
        }
    }
    return covered == text.size() ? text : QString();
}

}  // namespace

QString TypedStreamReader::attributedStringText(const QByteArray& archive) {
    if (archive.size() > TypedStreamLimits::MaxInputBytes) {
        return {};
    }
    // The stream refers to archive without copying it, so it must not outlive it.
    TypedStream stream(archive);
    int root = -1;
    if (!stream.readRoot(&root)) {
        return {};
    }
    return attributedText(stream, root);
}
