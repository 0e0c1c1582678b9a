#pragma once

#include "platform/display/geom/Point.h"

#include <memory>

namespace riaFramework::data {
class IShape;
class IShapeDecorator;
}

namespace riaFramework::data::interactions {

// What the person taking the quiz did on one shape. An implementation is also an event dispatcher that
// raises "interactionUpdated".
class IPlayerInteraction {
public:
    virtual ~IPlayerInteraction() = default;

    virtual void setCurrentPoint(const platform::display::geom::Point& point) = 0;
    virtual platform::display::geom::Point currentPoint() const = 0;
    // The pair of shapes joined on a matching slide.
    virtual void setEndShape(const std::shared_ptr<IShape>& shape) = 0;
    virtual std::shared_ptr<IShape> endShape() const = 0;
    virtual void setStartShape(const std::shared_ptr<IShape>& shape) = 0;
    virtual std::shared_ptr<IShape> startShape() const = 0;
    virtual void setBeforeEvaluateAllInteractions(bool before) = 0;
    virtual bool beforeEvaluateAllInteractions() const = 0;
    // Replaces the interaction's decorator while set; null for none.
    virtual std::shared_ptr<IShapeDecorator> createDecorator(IShape& shape) = 0;
};

}  // namespace riaFramework::data::interactions
