#include "commandline/ApplicationModule.h"
#include "commandline/CommandLine.h"
#include "platform/core/Bundle.h"
#include "platform/core/ProcessLimits.h"

#include "BuildSettings.h"

#include <cstdio>

int main(int argc, char** argv) {
    ProcessLimits::apply();
    // Too few descriptors would fail somewhere inside the toolkit or GIO, some by aborting.
    if (const QString shortage =
            ProcessLimits::descriptorShortage(ProcessLimits::kStartDescriptors);
        !shortage.isEmpty()) {
        std::fprintf(stderr, "lumenswap: cannot start: %s.\n", qPrintable(shortage));
        return 1;
    }
    // The platform layer knows no build settings: the identifier comes from here.
    Bundle::setDefaultIdentifier(QString::fromUtf8(BuildSettings::bundleIdentifier));
    ApplicationModule::setFileName(LUMENSWAP_APPLICATION_MODULE);
    return CommandLine::run(argc, argv);
}
