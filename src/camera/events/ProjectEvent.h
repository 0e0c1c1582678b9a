#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace camera::events {

// A project tile's action, dispatched on the context after the tile's project became current.
// Carries no data; neither bubbles nor can be cancelled.
class ProjectEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("camera.events::ProjectEvent", platform::core::Event)
public:
    static inline const std::string ADD_MEDIA = "projectAddMedia";
    static inline const std::string INVITE_FRIEND = "projectInviteFriend";

    explicit ProjectEvent(std::string type) : Event(std::move(type), false, false) {}

    std::shared_ptr<platform::core::Event> clone() const override { return std::make_shared<ProjectEvent>(type()); }
};

}  // namespace camera::events
