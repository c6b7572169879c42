/*
 * Adjusts the process's limits at start and reports a shortage of descriptors later. Both apply()
 * and descriptorShortage() read the soft limit and subtract the descriptors in use below it; an
 * unlimited or unreadable limit makes both do nothing.
 */
#include "platform/core/ProcessLimits.h"

#include <csignal>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace ProcessLimits {

namespace {

// Descriptor numbers below `limit` that are free: an open takes the lowest one, and fails
// once none is left. Counted from /proc/self/fd, which itself takes one while it is read.
long long freeDescriptors(rlim_t limit) {
    const int folder = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the folder counts as nothing free, which is the case when descriptors have
    // run out.
    if (folder < 0) {
        return 0;
    }
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return 0;
    }
    long long used = 0;
    while (const dirent* entry = ::readdir(listing)) {
        char* end = nullptr;
        const unsigned long long number = std::strtoull(entry->d_name, &end, 10);
        // Skips "." and "..", which hold no number, numbers at or above the limit, which take no
        // room below it, and the listing's own descriptor, which is closed again.
        if (end != entry->d_name && *end == '\0' && number < limit &&
            int(number) != ::dirfd(listing)) {
            ++used;
        }
    }
    ::closedir(listing);
    return (long long)limit - used;
}

}  // namespace

void apply() {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) {
        return;
    }
    // With a soft limit of 64 and 5 in use, 59 are free and 5 are missing, so the limit becomes
    // 69, or the hard limit if that is lower.
    const long long missing = kStartDescriptors - freeDescriptors(descriptors.rlim_cur);
    if (missing > 0 && descriptors.rlim_cur < descriptors.rlim_max) {
        descriptors.rlim_cur = qMin<rlim_t>(descriptors.rlim_max, descriptors.rlim_cur + missing);
        ::setrlimit(RLIMIT_NOFILE, &descriptors);
    }
}

QString descriptorShortage(int needed) {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) {
        return {};
    }
    const long long available = freeDescriptors(descriptors.rlim_cur);
    if (available >= needed) {
        return {};
    }
    return QStringLiteral(
               "only %1 more files can be open at once (the limit, ulimit -n, is %2), and %3 "
               "are needed")
        .arg(QString::number(qMax(0LL, available)),
             QString::number(qulonglong(descriptors.rlim_cur)), QString::number(needed));
}

}  // namespace ProcessLimits
