#include "platform/ui/InterfaceReader.h"

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Any bytes give a window tree or a reason, never a crash, a leak or a silent failure.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    InterfaceReader reader{QDir(QStringLiteral("/nonexistent"))};
    const std::unique_ptr<QWidget> root = reader.read(input);
    if (!root && reader.errorString().isEmpty()) {
        std::fprintf(stderr, "a failed read without a reason\n");
        std::abort();
    }
    return 0;
}
