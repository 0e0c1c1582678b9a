#pragma once

namespace app {

// The program: reads the settings file named by --settings, installs the Qt driver and the real
// services, builds the application root in its two phases, puts it on a 1280x720 stage in the window
// and runs the event loop. With --exit-at-login-form it ends once the login form has been complete on
// screen for a while and prints when it was painted; --render-stats prints what the stage redraws
// each second. Returns the exit code.
int runCameraApplication(int argc, char** argv);

}  // namespace app
