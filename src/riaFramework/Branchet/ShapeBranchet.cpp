/*
 * Builds and copies a menu shape whose content is a list of option buttons, and announces changes
 * to that list. Position, size and paints go through the rectangular base, while the options and
 * mode are held here, so copying has to carry them over itself. Replacing the list sends an event
 * to listeners.
 */
#include "riaFramework/Branchet/ShapeBranchet.h"

#include "platform/runtime/UID.h"
#include "riaFramework/events/BranchetEvent.h"
#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::Branchet {

using events::BranchetEvent;

ShapeBranchet::ShapeBranchet(double x, double y, double width, double height)
    : ShapeRectangular(x, y, width, height), m_GUID(platform::runtime::UID::create())
{
    setIsLocked(true);
}

void ShapeBranchet::accept(data::IShapeVisitor& visitor)
{
    // The shape must already be owned by a shared_ptr here; shared_from_this throws for one that
    // is not.
    visitor.visitBranchet(std::static_pointer_cast<ShapeBranchet>(shared_from_this()));
}

std::shared_ptr<data::IShape> ShapeBranchet::clone(const std::shared_ptr<data::ShapeBasic>& target)
{
    auto copy = targetOr<ShapeBranchet>(target, x(), y(), width(), height());
    ShapeBasic::clone(copy);
    copyPaintsInto(*copy);
    copy->setData(data());
    copy->m_branchetMode = m_branchetMode;
    // Options are cloned, not shared, so editing a button of the copy leaves the original alone.
    // Null entries are left out.
    for (const auto& option : m_branchetOptions)
        if (auto button = option ? std::dynamic_pointer_cast<data::ShapeButton>(option->clone()) : nullptr)
            copy->m_branchetOptions.push_back(std::move(button));
    return copy;
}

TransformTool::TransformDataPtr ShapeBranchet::transformData()
{
    return unflippedTransformData();
}

void ShapeBranchet::setTransformData(const TransformTool::TransformDataPtr& data)
{
    applyBoxTransformData(data);
}

void ShapeBranchet::setBranchetOptions(Buttons value)
{
    m_branchetOptions = std::move(value);
    // Sent after the assignment, so a listener that reads the options gets the new list.
    dispatchEvent(std::make_shared<BranchetEvent>(BranchetEvent::BRANCHET_OPTIONS_UPDATED));
}

data::IActionable::Actions ShapeBranchet::optionsActions() const
{
    data::IActionable::Actions actions;
    for (const auto& option : m_branchetOptions)
        if (option)
            actions.insert(actions.end(), option->actions().begin(), option->actions().end());
    return actions;
}

}  // namespace riaFramework::Branchet
