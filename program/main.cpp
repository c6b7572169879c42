#include "commandline/ApplicationModule.h"
#include "commandline/CommandLine.h"
#include "platform/core/Bundle.h"

#include "BuildSettings.h"

int main(int argc, char** argv) {
    // The platform layer knows no build settings: the identifier comes from here.
    Bundle::setDefaultIdentifier(QString::fromUtf8(BuildSettings::bundleIdentifier));
    ApplicationModule::setFileName(LUMENSWAP_APPLICATION_MODULE);
    return CommandLine::run(argc, argv);
}
