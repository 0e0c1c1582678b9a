/*
 * Keeps the rotation bit out of a rectangle's transform options, and moves or copies the box. The
 * bit is masked on construction, on writing and again on reading, so a value that reaches the
 * inherited field by another path still reads without it.
 */
#include "riaFramework/data/ShapeActiveArea.h"

#include "TransformTool/Types/RectangularTransformOptions.h"
#include "riaFramework/events/ShapeEvent.h"

namespace riaFramework::data {

namespace {
constexpr int32_t ROTATION_BIT = TransformTool::Types::RectangularTransformOptions::SHOW_ROTATION;
}

ShapeActiveArea::ShapeActiveArea(double x, double y, double width, double height)
    : ShapeRectangle(x, y, width, height)
{
    m_transformOptions &= ~ROTATION_BIT;
}

int32_t ShapeActiveArea::transformOptions() const
{
    return m_transformOptions & ~ROTATION_BIT;
}

void ShapeActiveArea::setTransformOptions(int32_t value)
{
    // Clears only that bit and keeps the others: if the bit were 4, a value of 7 would be stored
    // as 3.
    m_transformOptions = value & ~ROTATION_BIT;
}

void ShapeActiveArea::updateProperties(const Rectangle& rect)
{
    setX(rect.x);
    setY(rect.y);
    setWidth(rect.width);
    setHeight(rect.height);
    // Sent after all four values are written, so its listeners read the complete new box.
    dispatchShapeEvent(events::ShapeEvent::SHAPE_UPDATED);
}

std::shared_ptr<IShape> ShapeActiveArea::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = cloneBox<ShapeActiveArea>(target);
    copy->setX(x());
    copy->setY(y());
    copy->setWidth(width());
    copy->setHeight(height());
    copy->setOpacity(opacity());
    copy->setIsVisible(isVisible());
    copy->setRotation(rotation());
    copy->setTransformOptions(transformOptions());
    copyPaintsInto(*copy);
    copy->setIsLocked(false);
    return copy;
}

}  // namespace riaFramework::data
