#pragma once

namespace app::editor {

// The movie editor program: the same start-up and settings as the application, the editor's root on a
// 1280x720 window, then the loop. Returns the exit code.
int runMovieEditor(int argc, char** argv);

}  // namespace app::editor
