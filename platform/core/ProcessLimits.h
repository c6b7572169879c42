#pragma once

#include <QString>

// The limits the system puts on this process, met as errors rather than deaths: a write past
// the file-size limit fails with EFBIG (told like a full disk) instead of SIGXFSZ ending the
// process, and too few file descriptors are a clear refusal before the work that needs them
// starts, rather than an abort in a library halfway through it.
namespace ProcessLimits {

// What the program opens at once while it runs: the display, the session bus, its own
// files, the toolkit's and GIO's wake-ups, with room to spare.
inline constexpr int kStartDescriptors = 64;
// What one switch of the desktop's settings opens at most: a tool's pipes and its exit
// notification, a settings file and its folder.
inline constexpr int kSwitchDescriptors = 8;

// First thing at every entry point: SIGXFSZ ignored, and a soft descriptor limit that leaves
// fewer than kStartDescriptors free raised as far as the hard limit allows.
void apply();

// Why `needed` more descriptors cannot be opened now, as a clause ("only 2 more files can be
// open at once (the limit, ulimit -n, is 16), and 8 are needed"); empty when they can.
QString descriptorShortage(int needed);

}  // namespace ProcessLimits
