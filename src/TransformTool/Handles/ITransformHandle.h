#pragma once

#include "TransformTool/ControlPoint.h"
#include "TransformTool/Events/MoveEventProxy.h"
#include "platform/display/geom/Point.h"

#include <optional>

namespace TransformTool::Handles {

// A handle of one control point: turns pointer samples into the start, move and end of a gesture.
class ITransformHandle {
public:
    virtual ~ITransformHandle() = default;

    virtual const ControlPointPtr& controlPoint() const = 0;
    virtual void setControlPoint(const ControlPointPtr& point) = 0;
    virtual void handleInteractionBegin(const Events::MoveEventProxyPtr& sample) = 0;
    virtual void handleInteraction(const Events::MoveEventProxyPtr& sample) = 0;
    virtual void handleInteractionEnd(const Events::MoveEventProxyPtr& sample) = 0;
    // The centre in the handle's own coordinates, when it is laid out as a circle or with an image.
    virtual std::optional<platform::display::geom::Point> center() const = 0;
};

}  // namespace TransformTool::Handles
