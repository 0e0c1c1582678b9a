#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace applications::cinefold::timeline {

// The tracks view changed a clip; observers listen for it on the sequence manager.
class MediaClipChangeEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.timeline::MediaClipChangeEvent", platform::core::Event)
public:
    static inline const std::string MEDIA_CLIP_CHANGED = "mediaClipChanged";

    explicit MediaClipChangeEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<MediaClipChangeEvent>(type(), bubbles(), cancelable());
    }
};

}  // namespace applications::cinefold::timeline
