/*
 * Maintains the moving last point of a poly-line while it is being drawn, and leaves point storage
 * and copying to the free-hand base.
 */
#include "riaFramework/data/ShapePolyLine.h"

#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

void ShapePolyLine::addTemporaryPoint(Point& point)
{
    // A single point is the fixed start and stays. With A and B held, a new C drops B and leaves
    // A, C.
    if (m_points.size() > 1)
        m_points.pop_back();
    drag(point);
}

void ShapePolyLine::removeLastPoint()
{
    if (m_points.size() <= 1)
        return;
    m_points.pop_back();
    // Rebuilt before the event, so listeners find the path without the dropped point.
    preDraw();
    dispatchShapeEvent(events::ShapeEvent::SHAPE_UPDATED);
}

void ShapePolyLine::accept(IShapeVisitor& visitor)
{
    visitor.visitPolyLine(std::static_pointer_cast<ShapePolyLine>(shared_from_this()));
}

std::shared_ptr<IShape> ShapePolyLine::clone(const std::shared_ptr<ShapeBasic>& target)
{
    return ShapeFreehand::clone(target ? target : std::make_shared<ShapePolyLine>());
}

}  // namespace riaFramework::data
