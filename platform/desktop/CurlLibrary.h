#pragma once

// libcurl's types and constants; its functions are reached through CurlLibrary only.
#include <curl/curl.h>

#include <QString>

// The libcurl functions the fetch uses, from libcurl.so.4 opened on first use (only the
// update check reads the network, so a start maps none of libcurl's TLS and auth chain).
struct CurlLibrary {
    decltype(&::curl_global_init) curl_global_init = nullptr;
    decltype(&::curl_easy_init) curl_easy_init = nullptr;
    decltype(&::curl_easy_cleanup) curl_easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) curl_easy_setopt = nullptr;
    decltype(&::curl_easy_perform) curl_easy_perform = nullptr;

    // Opens the library and runs curl_global_init, once per process, from any thread;
    // nullptr when it cannot be had (errorString() says why).
    static const CurlLibrary* get();
    static QString errorString();
};
