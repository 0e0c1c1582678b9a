#pragma once

#include "platform/files/File.h"
#include "platform/files/IOResult.h"

#include <string>

namespace projects::cinefoldMobile::managers {

// File names of the offline caches. Logical names come from server and package data, so a name is
// escaped before it names a file: "%", separators, control characters and a name of only dots are
// written as "%" and two hexadecimal digits, and every other name stays as it is. A transfer writes
// beside its file under a name no escaped name can take, and the file appears only once complete.
class CacheFileNames {
public:
    // The escaped form of `name`; empty for an empty name.
    static std::string escape(const std::string& name);
    // The folder's file for `name`; refused for an empty name.
    static platform::files::IOResult<platform::files::File> fileIn(
        const platform::files::File& folder, const std::string& name);
    // Where the transfer of `name` writes until it is complete.
    static platform::files::IOResult<platform::files::File> partialFileIn(
        const platform::files::File& folder, const std::string& name);

    // Appended to an escaped name for the file of a running transfer; "%" followed by no two
    // hexadecimal digits never ends an escaped name.
    static inline const std::string PARTIAL_SUFFIX = "%part";
};

}  // namespace projects::cinefoldMobile::managers
