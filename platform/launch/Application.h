#pragma once

// Starts the program: the application object, the bundle's Info.plist, the main
// interface file (which creates the delegate), the delegate's launch and termination
// messages around the event loop. A second instance in the same user session exits at
// once with status 0. Returns the event loop's exit status.
int applicationMain(int argc, char** argv);
