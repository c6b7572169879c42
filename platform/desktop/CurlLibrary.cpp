#include "platform/desktop/CurlLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace {

struct Loaded {
    SharedLibrary library{"libcurl.so.4"};
    CurlLibrary table;
    bool complete = false;

    Loaded() {
        complete = library.resolve(table.curl_global_init, "curl_global_init") &&
                   library.resolve(table.curl_easy_init, "curl_easy_init") &&
                   library.resolve(table.curl_easy_cleanup, "curl_easy_cleanup") &&
                   library.resolve(table.curl_easy_setopt, "curl_easy_setopt") &&
                   library.resolve(table.curl_easy_perform, "curl_easy_perform") &&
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
