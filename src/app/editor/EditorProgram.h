#pragma once

namespace app {
struct AppSettings;
}

namespace app::editor {

// The movie editor program: the same start-up and settings as the application, the editor's root on a
// 1280x720 window, then the loop. Returns the exit code.
int runMovieEditor(int argc, char** argv);

// The class-wide values the editor sets at start, as the application does: the session resumes as soon
// as the channel is open, and requests time out after the settings' request time-out.
void applyEditorSettings(const AppSettings& settings);

}  // namespace app::editor
