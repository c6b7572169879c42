// Writes the user defaults in a loop, as fast as it can, so a test can kill it at any
// moment of a write. After each completed write it prints the counter it stored.
// Usage: defaults_writer <settings file> <seed>

#include "platform/storage/UserDefaults.h"

#include <QVariantMap>

#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <settings file> <seed>\n", argv[0]);
        return 2;
    }
    UserDefaults defaults(QString::fromLocal8Bit(argv[1]));
    std::mt19937 random(std::uint32_t(std::strtoul(argv[2], nullptr, 10)));
    // Sizes up to 200 KB, so a kill can land anywhere in a long write as well.
    std::uniform_int_distribution<int> size(0, 200 * 1024);
    for (qlonglong counter = 1;; ++counter) {
        const QVariantMap state{{QStringLiteral("counter"), counter},
                                {QStringLiteral("payload"), QByteArray(size(random), 'p')}};
        defaults.setObject(state, QStringLiteral("state"));
        if (!defaults.synchronize()) {
            return 1;
        }
        std::printf("%lld\n", counter);
        std::fflush(stdout);
    }
}
