#include "commandline/ApplicationModule.h"

#include "platform/core/InstallLayout.h"
#include "platform/core/SharedLibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace ApplicationModule {

namespace {

const char* g_fileName = "lumenswap-app.so";

// The folder of the running program, from the kernel (never from argv[0] or PATH); no
// application object is needed, as none exists before the module makes one.
QString programFolder() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// The function of that name in the module, or nullptr after saying why on stderr.
void* entry(const char* name) {
    const QString path =
        InstallLayout::applicationModule(programFolder(), QString::fromUtf8(g_fileName));
    // Opened once and kept: the application runs from it until the process ends.
    static SharedLibrary module(QFile::encodeName(path).constData());
    void* function = module.symbol(name);
    if (!function) {
        std::fprintf(stderr,
                     "lumenswap: the program is incomplete: its window and tray module "
                     "could not be loaded (%s). Reinstall Lumenswap.\n",
                     qPrintable(module.errorString()));
    }
    return function;
}

}  // namespace

void setFileName(const char* fileName) {
    g_fileName = fileName;
}

int runApplication(int argc, char** argv) {
    auto* main = reinterpret_cast<ApplicationMainFunction*>(entry(kApplicationMain));
    return main ? main(argc, argv) : 1;
}

int printDiagnosis() {
    auto* print = reinterpret_cast<PrintDiagnosisFunction*>(entry(kPrintDiagnosis));
    if (!print) {
        return 1;
    }
    print();
    return 0;
}

int printSchedule(const QString& onDate) {
    auto* print = reinterpret_cast<PrintScheduleFunction*>(entry(kPrintSchedule));
    return print ? print(onDate.toUtf8().constData()) : 1;
}

}  // namespace ApplicationModule
