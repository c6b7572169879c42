// The application module's two entry points, which the program's command line looks up by
// name (commandline/ApplicationModule.h).
#include "app/Diagnostics.h"
#include "app/ScheduleText.h"
#include "commandline/ApplicationModule.h"
#include "platform/launch/Application.h"

#include <cstdio>
#include <type_traits>

extern "C" {

__attribute__((visibility("default"))) int lumenswap_application_main(int argc, char** argv) {
    return applicationMain(argc, argv);
}

__attribute__((visibility("default"))) void lumenswap_print_diagnosis() {
    std::printf("%s", qPrintable(Diagnostics::report()));
}

__attribute__((visibility("default"))) int lumenswap_print_schedule(const char* onDate) {
    return ScheduleText::print(QString::fromUtf8(onDate));
}

}  // extern "C"

// The program calls them through these types.
static_assert(std::is_same_v<decltype(lumenswap_application_main),
                             ApplicationModule::ApplicationMainFunction>);
static_assert(
    std::is_same_v<decltype(lumenswap_print_diagnosis), ApplicationModule::PrintDiagnosisFunction>);
static_assert(
    std::is_same_v<decltype(lumenswap_print_schedule), ApplicationModule::PrintScheduleFunction>);
