#pragma once

// Starts the program: the application object, the bundle's Info.plist, the main
// interface file (which creates the delegate), the delegate's launch and termination
// messages around the event loop. A second instance in the same user session exits at
// once with status 0; a session without a display or a home folder, with status 1. After
// the loop the process ends with its exit status, without tearing the toolkit down.
int applicationMain(int argc, char** argv);
