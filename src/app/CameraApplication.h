#pragma once

namespace app {

// The program: reads the settings file named by --settings, installs the Qt driver and the real
// services, builds the application root in its two phases, puts it on a 1280x720 stage in the window
// and runs the event loop. With --exit-at-login-form it ends once the first frame showing the login
// form has been drawn. Returns the exit code.
int runCameraApplication(int argc, char** argv);

}  // namespace app
