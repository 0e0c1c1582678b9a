#pragma once

#include "application/fileUploader/FileReferenceTicket.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace projects::cinefoldMobile::events {

// A share of a stored entry into its project has finished, or failed.
class ShareEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.events::ShareEvent", platform::core::Event)
public:
    static inline const std::string FILE_SHARED = "fileShared";
    // A share or object-data call of the chain failed; `object` is the entry, `token` the share token.
    static inline const std::string SHARE_FAILED = "shareFailed";

    ShareEvent(std::string type, application::fileUploader::FileReferenceTicketPtr object, bool bubbles = false,
        bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), object(std::move(object))
    {
    }

    application::fileUploader::FileReferenceTicketPtr object;
    std::shared_ptr<void> token;

    std::shared_ptr<platform::core::Event> clone() const override { return std::make_shared<ShareEvent>(*this); }
};

}  // namespace projects::cinefoldMobile::events
