#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace projects::cinefoldMobile::events {

// Tells the preview screens to drop their media; dispatched on the context. Does not bubble.
class PreviewEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.events::PreviewEvent", platform::core::Event)
public:
    static inline const std::string CLEAN = "clean";

    explicit PreviewEvent(std::string type) : Event(std::move(type), false, false) {}

    std::shared_ptr<platform::core::Event> clone() const override { return std::make_shared<PreviewEvent>(type()); }
};

}  // namespace projects::cinefoldMobile::events
