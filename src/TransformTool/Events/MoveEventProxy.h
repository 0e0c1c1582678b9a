#pragma once

#include "platform/core/Variant.h"
#include "platform/display/geom/Point.h"

#include <limits>
#include <memory>

namespace platform::display {
class PointerEvent;
}

namespace TransformTool::Events {

// One pointer sample, whatever the input source: position, modifier keys and two-finger gesture values.
class MoveEventProxy {
public:
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

    double stageX = NONE;
    double stageY = NONE;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    double rotation = NONE;
    double scaleX = NONE;
    double scaleY = NONE;

    static std::shared_ptr<MoveEventProxy> createFromPoint(const platform::display::geom::Point& point);
    // Whichever of "stageX", "stageY", "shiftKey", "ctrlKey" and "altKey" the descriptor has.
    static std::shared_ptr<MoveEventProxy> createFromDescriptor(const platform::core::Variant& descriptor);
    // A pointer event has all five.
    static std::shared_ptr<MoveEventProxy> createFromDescriptor(const platform::display::PointerEvent& event);
};

using MoveEventProxyPtr = std::shared_ptr<MoveEventProxy>;

}  // namespace TransformTool::Events
