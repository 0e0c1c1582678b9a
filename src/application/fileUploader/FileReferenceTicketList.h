#pragma once

#include "application/fileUploader/FileReferenceTicket.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <vector>

namespace application::fileUploader {

// The queue entries in queue order, shared by the manager, its clients and the progress view; refresh()
// asks the view to redraw its rows.
class FileReferenceTicketList : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("application.fileUploader::FileReferenceTicketList", platform::core::EventDispatcher)
public:
    static inline const std::string REFRESH = "refresh";

    std::vector<FileReferenceTicketPtr> items;

    std::size_t size() const { return items.size(); }
    void refresh() { dispatchEvent(REFRESH); }
};

using FileReferenceTicketListPtr = std::shared_ptr<FileReferenceTicketList>;

}  // namespace application::fileUploader
