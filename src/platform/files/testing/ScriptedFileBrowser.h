#pragma once

#include "platform/files/IFileBrowserBackend.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform::files::testing {

// A file browser for tests: records each opening and answers when the test chooses files or cancels.
// The answer reaches the browser on a later turn, as from a real dialog.
class ScriptedFileBrowser : public IFileBrowserBackend {
public:
    struct Opening {
        std::vector<FileFilter> filters;
        bool multiple = false;
    };

    void open(const std::vector<FileFilter>& filters, bool multiple, Done done) override;

    const std::vector<Opening>& openings() const { return m_openings; }
    bool isOpen() const { return static_cast<bool>(m_done); }
    // Answers the open browser; false when none is open.
    bool choose(std::vector<std::string> paths);
    bool cancel();

private:
    bool answer(std::optional<std::vector<std::string>> paths);

    std::vector<Opening> m_openings;
    Done m_done;
};

}  // namespace platform::files::testing
