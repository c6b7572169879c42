#pragma once

#include <QString>
#include <QVariant>

// Reads a small property list from an http, https or file address, synchronously on the
// calling thread, and answers its root dictionary (a QVariantMap), or an invalid QVariant
// when the address is not one of those, the read fails or times out, the answer is too
// large, or it is not a property list with a dictionary at its root.
//
// Certificates are verified; redirects are few and never lead from https to http or from
// the network to a file. Each read ends within a bounded time, so a server that answers
// slowly or never cannot hold the thread.
QVariant fetchPropertyList(const QString& address);

struct FetchOptions {
    // Certificates of the authorities to trust instead of the system's (PEM file), for
    // servers with a private certificate. Empty: the system's.
    QString certificateAuthorityFile;
};
QVariant fetchPropertyList(const QString& address, const FetchOptions& options);

namespace FetchLimits {
// The release list is a few hundred bytes.
constexpr qsizetype MaxResponseBytes = 64 * 1024;
constexpr long MaxRedirects = 3;
constexpr long ConnectTimeoutMs = 5'000;
constexpr long TotalTimeoutMs = 15'000;
// Slower than this many bytes a second for this long ends the read.
constexpr long LowSpeedBytesPerSecond = 64;
constexpr long LowSpeedSeconds = 5;
}  // namespace FetchLimits
