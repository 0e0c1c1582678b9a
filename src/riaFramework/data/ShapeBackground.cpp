/*
 * Draws a slide's background as a rectangle that redraws when a paint is replaced and announces
 * changes of mood frame and aspect ratio. Paint setters store through the rectangle first and then
 * toggle the invalidated flag, so the redraw finds the new paint.
 */
#include "riaFramework/data/ShapeBackground.h"

#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

using events::ShapeEvent;

// The original size stays as given here when width or height change later, and clone builds its
// new object from it.
ShapeBackground::ShapeBackground(double width, double height)
    : ShapeRectangle(0, 0, width, height), m_originalWidth(width), m_originalHeight(height)
{
}

void ShapeBackground::setFrameLabel(const std::string& value)
{
    m_frameLabel = value;
    dispatchShapeEvent(ShapeEvent::SHAPE_MOOD_CHANGED);
}

void ShapeBackground::markInvalidated()
{
    // The flag redraws on its way from false to true.
    setInvalidated(false);
    setInvalidated(true);
}

void ShapeBackground::setFill(std::shared_ptr<platform::vector::IFill> value)
{
    ShapeRectangle::setFill(std::move(value));
    markInvalidated();
}

void ShapeBackground::setStroke(std::shared_ptr<platform::vector::IStroke> value)
{
    ShapeRectangle::setStroke(std::move(value));
    markInvalidated();
}

void ShapeBackground::setAspectRatio(const std::string& value)
{
    // The text "null" leaves the ratio as it was: after "wide", writing "null" still reads "wide",
    // yet the event goes out.
    if (value != "null")
        m_aspectRatio = value;
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
}

void ShapeBackground::accept(IShapeVisitor& visitor)
{
    visitor.visitBackground(std::static_pointer_cast<ShapeBackground>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeBackground::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = std::dynamic_pointer_cast<ShapeBackground>(target);
    // A target that is absent or of another kind is replaced by a new background, so callers must
    // use the returned pointer.
    if (!copy)
        copy = std::make_shared<ShapeBackground>(m_originalWidth, m_originalHeight);
    // Carries over the common state, interaction and actions; the paints and the background's own
    // fields follow.
    ShapeBasic::clone(copy);
    copyPaintsInto(*copy);
    copy->setX(x());
    copy->setY(y());
    copy->setWidth(width());
    copy->setHeight(height());
    copy->setOpacity(opacity());
    copy->m_isLocked = m_isLocked;
    copy->setIsVisible(isVisible());
    copy->setRotation(rotation());
    copy->setTransformOptions(transformOptions());
    copy->m_logicalName = m_logicalName;
    copy->setFrameLabel(m_frameLabel);
    copy->m_source = m_source;
    copy->m_hotSpot = m_hotSpot;
    copy->setAspectRatio(m_aspectRatio);
    return copy;
}

}  // namespace riaFramework::data
