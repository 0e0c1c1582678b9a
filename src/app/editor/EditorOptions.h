#pragma once

#include "app/editor/ProjectFiles.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace app::editor {

// A command line the editor cannot run with.
class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The editor's command line: the settings file, what to open and where Ctrl+S saves; and of the settings
// file, what only the editor reads.
struct EditorOptions {
    static inline const std::string USAGE =
        "usage: movie_editor --settings FILE (--project-file F | --project-id N) [--out DIR]";

    std::string settingsFile;
    std::filesystem::path projectFile;
    std::optional<int64_t> projectId;
    // Where saves go; "saved" beside the settings file when not given.
    std::filesystem::path outFolder;
    // The most bytes of a project file and of a drawing file: "projectFileLimitBytes" and
    // "drawingFileLimitBytes" in the settings file.
    ProjectFiles::Limits fileLimits;

    // The settings file may also come from CAMERA_APP_SETTINGS; an unknown option, a missing value, a project
    // id that is not a positive whole number, or both or neither of the two project options throw OptionsError,
    // and so do a settings file that cannot be read and a limit that is not a whole number of bytes above 0.
    // A settings file that is not JSON is left for the application's settings to report.
    static EditorOptions read(int argc, char** argv);
};

}  // namespace app::editor
