#pragma once

#include "platform/core/Event.h"
#include "platform/display/geom/Point.h"

#include <memory>
#include <optional>
#include <string>

namespace kernel::filters {
class IRealTimeUpdatebleFilter;
}

namespace applications::cinefold::events {

// A notice about a pan-and-zoom effect: the filter it concerns and a focal point in percent of the shown
// content's width and height.
class UpdateableFilterEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cinefold.events::UpdateableFilterEvent", platform::core::Event)
public:
    static inline const std::string KENBURNS_ADDED = "kenBurns_added";
    static inline const std::string KENBURNS_REMOVED = "kenBurns_removed";
    static inline const std::string FOCAL_POINT_CHANGED = "focalPointChanged";

    explicit UpdateableFilterEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    std::shared_ptr<kernel::filters::IRealTimeUpdatebleFilter> filter;
    std::optional<platform::display::geom::Point> focalPoint;

    // The same filter object and a copy of the focal point.
    std::shared_ptr<platform::core::Event> clone() const override
    {
        auto copy = std::make_shared<UpdateableFilterEvent>(type(), bubbles(), cancelable());
        copy->filter = filter;
        copy->focalPoint = focalPoint;
        return copy;
    }
};

}  // namespace applications::cinefold::events
