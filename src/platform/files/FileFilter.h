#pragma once

#include <string>

namespace platform::files {

// One choice of a file browser: the text shown and the patterns, "*.ext" separated by ";".
struct FileFilter {
    std::string description;
    std::string extension;
};

}  // namespace platform::files
