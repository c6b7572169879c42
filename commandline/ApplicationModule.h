#pragma once

// The windows, the tray and all that the application shows are built into a module of their
// own, opened only for a start, a diagnosis or the schedule (which reads the settings file): a
// switch from the command line maps the toolkit's core and its session bus library, nothing more.
class QString;

namespace ApplicationModule {

// What the module exports, found by these names.
using ApplicationMainFunction = int(int argc, char** argv);
using PrintDiagnosisFunction = void();
using PrintScheduleFunction = int(const char* onDate);
inline constexpr char kApplicationMain[] = "lumenswap_application_main";
inline constexpr char kPrintDiagnosis[] = "lumenswap_print_diagnosis";
inline constexpr char kPrintSchedule[] = "lumenswap_print_schedule";

// The module's file name, built with the program; main sets it before anything runs.
void setFileName(const char* fileName);

// The tray application, or 1 with the reason on stderr when the module cannot be opened.
int runApplication(int argc, char** argv);
// Prints what each part of the desktop reports (the --diagnose report); 1 as above.
int printDiagnosis();
// Prints the schedule and its switches on the day `onDate` (YYYY-MM-DD, empty: today); 1 when
// the settings are unusable, 2 for a date that is not one.
int printSchedule(const QString& onDate);

}  // namespace ApplicationModule
