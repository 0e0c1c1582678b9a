#pragma once

#include "platform/zip/ZipResult.h"

#include <string>
#include <string_view>

namespace platform::zip {

// Entry names as relative paths below a folder, for callers that extract or cache entries.
class EntryPath {
public:
    // `name` unchanged when it is a safe relative path: segments separated by "/", none empty, "." or
    // "..", no leading "/", no drive letter, no backslash, no NUL. A single trailing "/" (a folder
    // entry) is allowed. Anything else is refused with INVALID_NAME.
    static ZipResult<std::string> toSafeRelativePath(std::string_view name);
};

}  // namespace platform::zip
