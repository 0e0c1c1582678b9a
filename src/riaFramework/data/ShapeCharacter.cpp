/*
 * Keeps a character's name, source and frame label, announcing label changes, and gives each copy
 * a stroke and effects of its own.
 */
#include "riaFramework/data/ShapeCharacter.h"

#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/FormattingUtils.h"

namespace riaFramework::data {

using events::ShapeEvent;

ShapeCharacter::ShapeCharacter(double x, double y, double width, double height)
    : ShapeRectangularBordered(x, y, width, height)
{
    setStroke(utils::FormattingUtils::createStroke(0, 0, 0));
}

void ShapeCharacter::setFrameLabel(const std::string& value)
{
    m_frameLabel = value;
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_MOOD_CHANGED));
}

void ShapeCharacter::accept(IShapeVisitor& visitor)
{
    visitor.visitCharacter(std::static_pointer_cast<ShapeCharacter>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeCharacter::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = cloneOnBox<ShapeCharacter>(target);
    copy->m_logicalName = m_logicalName;
    // Goes through the setter, so listeners on a given target hear of the label, with the logical
    // name already in place.
    copy->setFrameLabel(m_frameLabel);
    copy->m_source = m_source;
    // Its own stroke: restyling the copy must leave this character as it is.
    copy->setStroke(utils::FormattingUtils::cloneStroke(stroke()));
    // Copies the optional itself: effects never set stay unset in the copy instead of becoming an
    // explicit {0}.
    copy->m_effects = m_effects;
    return copy;
}

}  // namespace riaFramework::data
