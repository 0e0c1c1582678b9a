/*
 * Defines the event by which an upload client tells its listeners how a single ticket or the whole
 * queue ended, with the tickets carried as shared pointers.
 */
#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace application::fileUploader {
class FileReferenceTicket;
}

namespace application::fileUploader::events {

// What an upload client reports of one ticket or of its queue.
class FileReferenceUploadClientEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("application.fileUploader.events::FileReferenceUploadClientEvent", platform::core::Event)
public:
    static inline const std::string UPLOAD_FINISHED = "upload_finished";
    static inline const std::string UPLOAD_CANCELED = "upload_canceled";
    static inline const std::string UPLOAD_FAILED = "upload_failed";
    static inline const std::string ALL_UPLOADS_FINISHED = "all_uploads_finished";

    using Event::Event;

    // Null unless the sender sets it, as the inherited constructors do not fill it.
    std::shared_ptr<FileReferenceTicket> fileReferenceTicket;
    std::vector<std::shared_ptr<FileReferenceTicket>> filesToBeStored;

    std::shared_ptr<platform::core::Event> clone() const override
    {
        // The copy has its own list but shares the tickets themselves with the original.
        return std::make_shared<FileReferenceUploadClientEvent>(*this);
    }
};

}  // namespace application::fileUploader::events
