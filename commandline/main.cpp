#include "commandline/ApplicationModule.h"
#include "commandline/CommandLine.h"
#include "platform/core/Bundle.h"

#include "BuildSettings.h"

#include <csignal>

int main(int argc, char** argv) {
    // A write past the file-size limit fails (EFBIG) and is told like a full disk, instead of
    // the signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The platform layer knows no build settings: the identifier comes from here.
    Bundle::setDefaultIdentifier(QString::fromUtf8(BuildSettings::bundleIdentifier));
    ApplicationModule::setFileName(LUMENSWAP_APPLICATION_MODULE);
    return CommandLine::run(argc, argv);
}
