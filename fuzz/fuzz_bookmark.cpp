#include "startup/MVBookmark.h"

#include <QFileInfo>
#include <QUrl>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Bookmark data comes back from the user's settings and is not trusted: any input
// resolves to nothing or to a file that exists, without a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    bool stale = false;
    const QUrl url = MVBookmark::urlForBookmark(input, &stale);
    if (url.isValid() && !QFileInfo::exists(url.toLocalFile())) {
        std::fprintf(stderr, "resolved to a file that does not exist\n");
        std::abort();
    }
    MVBookmark::urlForDocBookmark(input, QUrl::fromLocalFile(QStringLiteral("/tmp")), &stale);
    return 0;
}
