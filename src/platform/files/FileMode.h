#pragma once

namespace platform::files {

// How a file stream opens its file.
enum class FileMode {
    READ,    // an existing file, from its start
    WRITE,   // created, or emptied when it exists
    APPEND,  // created when missing; writes go to its end
};

}  // namespace platform::files
