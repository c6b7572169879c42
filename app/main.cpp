#include "platform/core/Bundle.h"
#include "platform/launch/Application.h"

#include "BuildSettings.h"

int main(int argc, char** argv) {
    // The platform layer knows no build settings: the identifier comes from here.
    Bundle::setDefaultIdentifier(QString::fromUtf8(BuildSettings::bundleIdentifier));
    return applicationMain(argc, argv);
}
