#include "platform/files/FileBrowser.h"

#include "platform/core/EventTypes.h"
#include "platform/files/IFileBrowserBackend.h"
#include "platform/files/QtFileBrowserBackend.h"
#include "platform/runtime/Services.h"

namespace platform::files {

namespace {

IFileBrowserBackend& backend()
{
    auto installed = runtime::Services::get<IFileBrowserBackend>();
    if (!installed) {
        installed = std::make_shared<QtFileBrowserBackend>();
        runtime::Services::set<IFileBrowserBackend>(installed);
    }
    return *installed;
}

}  // namespace

FileBrowser::~FileBrowser()
{
    if (m_pending)
        *m_pending = false;
}

bool FileBrowser::browse(const std::vector<FileFilter>& filters)
{
    if (m_pending)
        return false;
    auto pending = std::make_shared<bool>(true);
    m_pending = pending;
    backend().open(filters, m_multiple, [this, pending](std::optional<std::vector<std::string>> paths) {
        if (!*pending)
            return;  // the browser is gone
        m_pending.reset();
        if (!paths || paths->empty()) {
            dispatchEvent(core::EventTypes::CANCEL);
            return;
        }
        m_files.clear();
        for (const auto& path : *paths) {
            m_files.emplace_back(path);
            if (!m_multiple)
                break;
        }
        dispatchEvent(core::EventTypes::SELECT);
    });
    return true;
}

}  // namespace platform::files
