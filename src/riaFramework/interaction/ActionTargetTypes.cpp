/*
 * Names the kind of an action's target by trying casts on its runtime type in a fixed order, so an
 * object that fits several kinds gets the first.
 */
#include "riaFramework/interaction/ActionTargetTypes.h"

#include "riaFramework/common/gui/controls/animation/data/Animation.h"
#include "riaFramework/common/gui/controls/animation/data/AnimationTimeline.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/interaction/Transaction.h"

namespace riaFramework::interaction {

std::optional<std::string> ActionTargetTypes::getTargetType(const std::shared_ptr<platform::core::IEventDispatcher>& target)
{
    using namespace applications::common::gui::controls::animation::data;
    if (!target)
        return std::nullopt;
    if (std::dynamic_pointer_cast<data::SlideData>(target))
        return SLIDE;
    if (std::dynamic_pointer_cast<data::IShape>(target))
        return SHAPE;
    if (std::dynamic_pointer_cast<AnimationTimeline>(target))
        return ANIMATION_TIMELINE;
    if (std::dynamic_pointer_cast<Transaction>(target))
        return TRANSACTION;
    if (std::dynamic_pointer_cast<Animation>(target))
        return ANIMATION;
    // A null result doesn't prove that the target is missing, as a live dispatcher of some other
    // type ends here too.
    return std::nullopt;
}

}  // namespace riaFramework::interaction
