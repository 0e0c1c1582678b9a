#pragma once

#include "platform/files/IFileBrowserBackend.h"

namespace platform::files {

// The browser on Qt's file dialog, shown without blocking the event loop.
class QtFileBrowserBackend : public IFileBrowserBackend {
public:
    void open(const std::vector<FileFilter>& filters, bool multiple, Done done) override;
};

}  // namespace platform::files
