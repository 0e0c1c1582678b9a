#pragma once

#include "platform/files/FileFilter.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::files {

// Shows the platform's file browser. `done` runs once, on a later turn: with the native paths chosen,
// or with nothing when the user cancelled. Installed in the service hub; the Qt dialog when none is.
class IFileBrowserBackend {
public:
    using Done = std::function<void(std::optional<std::vector<std::string>> paths)>;
    virtual ~IFileBrowserBackend() = default;
    virtual void open(const std::vector<FileFilter>& filters, bool multiple, Done done) = 0;
};

}  // namespace platform::files
