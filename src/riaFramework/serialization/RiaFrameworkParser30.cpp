#include "riaFramework/serialization/RiaFrameworkParser30.h"

#include "applications/common/gui/controls/animation/data/Animation.h"
#include "applications/common/gui/controls/animation/data/AnimationTimeline.h"
#include "riaFramework/serialization/DocumentReadError.h"

namespace riaFramework::serialization {

RiaFrameworkParser30::RiaFrameworkParser30() = default;
RiaFrameworkParser30::~RiaFrameworkParser30() = default;

DocumentEntries RiaFrameworkParser30::loadShapes(const std::string& text) { return RiaFrameworkParser20::loadShapes(text); }
void RiaFrameworkParser30::parseDefs(const Element& defs) { RiaFrameworkParser20::parseDefs(defs); }
void RiaFrameworkParser30::parseAction(data::IActionable& holder, const Element& action) { RiaFrameworkParser20::parseAction(holder, action); }
void RiaFrameworkParser30::parseBranchetOptions(Branchet::ShapeBranchet& box, const Element& element) { RiaFrameworkParser20::parseBranchetOptions(box, element); }
std::shared_ptr<data::ShapeButton> RiaFrameworkParser30::parseBranchetOption(const Element& element) { return RiaFrameworkParser20::parseBranchetOption(element); }
void RiaFrameworkParser30::parseAnimations(const Element&) { throw DocumentReadError("not read yet"); }
RiaFrameworkParser30::AnimationTimelinePtr RiaFrameworkParser30::parseAnimationTimeline(const Element&) { throw DocumentReadError("not read yet"); }
RiaFrameworkParser30::AnimationPtr RiaFrameworkParser30::parseAnimation(const Element&) { throw DocumentReadError("not read yet"); }

}  // namespace riaFramework::serialization
