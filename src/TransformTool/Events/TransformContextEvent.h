/*
 * Carries a rectangle along with an event. The constructor takes only the event's own settings, so
 * the sender fills in maskRectangle before dispatching.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/display/geom/Rectangle.h"

#include <memory>
#include <string>

namespace TransformTool::Events {

// The canvas's visible area changed.
class TransformContextEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("TransformTool.Events::TransformContextEvent", platform::core::Event)
public:
    static inline const std::string ASPECT_RATIO_CHANGE = "aspectRatioChange";

    explicit TransformContextEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    // The visible (masked) area, in the canvas's own coordinates.
    platform::display::geom::Rectangle maskRectangle;

    // Rebuilds the event from its type and both flags, then copies the rectangle by value, so
    // changing the clone's area leaves this one alone.
    std::shared_ptr<platform::core::Event> clone() const override
    {
        auto out = std::make_shared<TransformContextEvent>(type(), bubbles(), cancelable());
        out->maskRectangle = maskRectangle;
        return out;
    }
};

}  // namespace TransformTool::Events
