/*
 * Defines the event that carries a store client's result: a text, a proxy id and the ticket
 * concerned.
 */
#pragma once

#include "platform/core/Event.h"

#include <cmath>
#include <memory>
#include <string>

namespace application::fileUploader {
class FileReferenceTicket;
}

namespace application::fileUploader::events {

// What a store client reports of one ticket or of its queue.
class FileStoreClientEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("application.fileUploader.events::FileStoreClientEvent", platform::core::Event)
public:
    static inline const std::string FILE_STORE_FINISHED = "file_store_finished";
    static inline const std::string FILE_STORE_FAILED = "file_store_failed";
    static inline const std::string ALL_FILES_STORE_FINISHED = "all_files_store_finished";

    using Event::Event;

    std::string info;
    // NaN means that no id was set; it is unequal even to itself, so test it with std::isnan, not
    // with ==.
    double proxyId = NAN;
    std::shared_ptr<FileReferenceTicket> ticket;

    std::shared_ptr<platform::core::Event> clone() const override
    {
        // Copying the concrete type keeps all three payload fields; the ticket itself stays
        // shared.
        return std::make_shared<FileStoreClientEvent>(*this);
    }
};

}  // namespace application::fileUploader::events
