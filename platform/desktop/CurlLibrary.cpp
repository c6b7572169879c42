#include "platform/desktop/CurlLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace {

struct Loaded {
    SharedLibrary library{"libcurl.so.4"};
    CurlLibrary table;
    bool complete = false;

    Loaded() {
        complete = LUMENSWAP_RESOLVE(library, table, curl_global_init) &&
                   LUMENSWAP_RESOLVE(library, table, curl_easy_init) &&
                   LUMENSWAP_RESOLVE(library, table, curl_easy_cleanup) &&
                   LUMENSWAP_RESOLVE(library, table, curl_easy_setopt) &&
                   LUMENSWAP_RESOLVE(library, table, curl_easy_perform) &&
                   table.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }
};

Loaded& loaded() {
    static Loaded instance;
    return instance;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    return loaded().complete ? &loaded().table : nullptr;
}

QString CurlLibrary::errorString() {
    if (loaded().complete) {
        return {};
    }
    const QString error = loaded().library.errorString();
    return error.isEmpty() ? QStringLiteral("libcurl could not be initialised") : error;
}
