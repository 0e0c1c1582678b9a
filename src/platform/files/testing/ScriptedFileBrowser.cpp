#include "platform/files/testing/ScriptedFileBrowser.h"

#include "platform/runtime/Scheduler.h"

namespace platform::files::testing {

void ScriptedFileBrowser::open(const std::vector<FileFilter>& filters, bool multiple, Done done)
{
    m_openings.push_back({filters, multiple});
    m_done = std::move(done);
}

bool ScriptedFileBrowser::choose(std::vector<std::string> paths)
{
    return answer(std::move(paths));
}

bool ScriptedFileBrowser::cancel()
{
    return answer(std::nullopt);
}

bool ScriptedFileBrowser::answer(std::optional<std::vector<std::string>> paths)
{
    if (!m_done)
        return false;
    Done done = std::move(m_done);
    m_done = nullptr;
    runtime::Scheduler::callLater([done, paths = std::move(paths)]() mutable { done(std::move(paths)); });
    return true;
}

}  // namespace platform::files::testing
