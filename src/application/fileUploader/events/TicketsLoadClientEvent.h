/*
 * Carries the outcome of an upload-ticket request, with the event type telling success from
 * failure. The inherited constructors take no payload, so the sender fills the address and the
 * tickets after construction.
 */
#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace application::fileUploader::events {

// The answer of the ticket client.
class TicketsLoadClientEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("application.fileUploader.events::TicketsLoadClientEvent", platform::core::Event)
public:
    static inline const std::string TICKETS_RETRIEVED = "tickets_retrieved";
    static inline const std::string TICKETS_FAILED = "tickets_failed";

    using Event::Event;

    std::string uploadUrl;
    std::vector<std::string> tickets;

    // Copies the whole derived object, so the clone keeps the payload in its own string and list.
    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<TicketsLoadClientEvent>(*this);
    }
};

}  // namespace application::fileUploader::events
