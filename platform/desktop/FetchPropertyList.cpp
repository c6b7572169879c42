#include "platform/desktop/FetchPropertyList.h"

#include "platform/desktop/Workspace.h"
#include "platform/plist/PropertyList.h"
#include "platform/desktop/CurlLibrary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QUrl>

#include <memory>
#include <mutex>

namespace {

size_t collect(char* data, size_t size, size_t count, void* userData) {
    auto* body = static_cast<QByteArray*>(userData);
    const size_t bytes = size * count;
    if (bytes > size_t(FetchLimits::MaxResponseBytes - body->size())) {
        return 0;  // over the cap: libcurl ends the transfer with a write error
    }
    body->append(data, qsizetype(bytes));
    return bytes;
}

QByteArray userAgent() {
    QString agent = QCoreApplication::applicationName();
    if (agent.isEmpty()) {
        agent = QStringLiteral("PropertyListFetch");
    }
    if (!QCoreApplication::applicationVersion().isEmpty()) {
        agent += u'/' + QCoreApplication::applicationVersion();
    }
    return agent.toLatin1();
}

}  // namespace

QVariant fetchPropertyList(const QString& address) {
    return fetchPropertyList(address, FetchOptions{});
}

QVariant fetchPropertyList(const QString& address, const FetchOptions& options) {
    const QUrl url = Workspace::URLWithString(address);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https") &&
                           scheme != QStringLiteral("file"))) {
        return {};
    }
    const CurlLibrary* lib = CurlLibrary::get();
    if (!lib) {
        static std::once_flag once;
        std::call_once(once, [] { qWarning("%s", qPrintable(CurlLibrary::errorString())); });
        return {};
    }
    std::unique_ptr<CURL, decltype(lib->curl_easy_cleanup)> curl(lib->curl_easy_init(),
                                                                 lib->curl_easy_cleanup);
    if (!curl) {
        return {};
    }
    const QByteArray encoded = url.toEncoded();
    const QByteArray agent = userAgent();
    const QByteArray authorities = options.certificateAuthorityFile.toLocal8Bit();
    // Redirects keep to the web, and an encrypted read stays encrypted.
    // (A file address never redirects.)
    const char* redirectProtocols = scheme == QStringLiteral("http") ? "http,https" : "https";
    QByteArray body;
    CURL* handle = curl.get();
    bool ok =
        lib->curl_easy_setopt(handle, CURLOPT_URL, encoded.constData()) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_MAXREDIRS, FetchLimits::MaxRedirects) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, FetchLimits::ConnectTimeoutMs) ==
            CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, FetchLimits::TotalTimeoutMs) ==
            CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT,
                              FetchLimits::LowSpeedBytesPerSecond) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, FetchLimits::LowSpeedSeconds) ==
            CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                              curl_off_t(FetchLimits::MaxResponseBytes)) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_USERAGENT, agent.constData()) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect) == CURLE_OK &&
        lib->curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body) == CURLE_OK;
    if (ok && !authorities.isEmpty()) {
        ok = lib->curl_easy_setopt(handle, CURLOPT_CAINFO, authorities.constData()) == CURLE_OK &&
             lib->curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr) == CURLE_OK;
    }
    if (!ok || lib->curl_easy_perform(handle) != CURLE_OK) {
        return {};
    }
    const QVariant root = PropertyList::read(body);
    if (root.metaType().id() != QMetaType::QVariantMap) {
        return {};
    }
    return root;
}
