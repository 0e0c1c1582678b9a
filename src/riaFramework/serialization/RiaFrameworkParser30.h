#pragma once

#include "riaFramework/serialization/RiaFrameworkParser20.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace applications::common::gui::controls::animation::data {
class Animation;
class AnimationTimeline;
}
namespace riaFramework::interaction {
class Action;
}

namespace riaFramework::serialization {

// Reads a drawing document of version 3.0 (also those stamped "Branchet 1.1"): the 2.0 reading of
// shapes, plus the animation timelines of the definitions, actions with settings and target elements,
// the slide's own actions and the options of a branching-menu box as groups. Actions that name a
// timeline become one action per animation of it.
class RiaFrameworkParser30 : public RiaFrameworkParser20 {
    PLATFORM_CLASS_NAME("riaFramework.serialization::RiaFrameworkParser30", RiaFrameworkParser20)
public:
    using AnimationPtr = std::shared_ptr<applications::common::gui::controls::animation::data::Animation>;
    using AnimationTimelinePtr =
        std::shared_ptr<applications::common::gui::controls::animation::data::AnimationTimeline>;

    RiaFrameworkParser30();
    ~RiaFrameworkParser30() override;

    // The 2.0 read, then the slide's own actions into the properties record under "actions".
    DocumentEntries loadShapes(const std::string& text) override;

    // The timelines of the last document read, by uid; a later one of the same uid replaces the earlier.
    const std::map<std::string, AnimationTimelinePtr>& timelines() const { return m_timelines; }

protected:
    // The slide's own actions, read once the shapes are.
    void finishRead(DocumentEntries& entries) override;
    void parseDefs(const Element& defs) override;
    void parseAction(data::IActionable& holder, const Element& action) override;
    void parseBranchetOptions(Branchet::ShapeBranchet& box, const Element& element) override;
    // One option of a branching-menu box: a g with a textArea and the common attributes.
    std::shared_ptr<data::ShapeButton> parseBranchetOption(const Element& element) override;

    virtual void parseAnimations(const Element& defs);
    virtual AnimationTimelinePtr parseAnimationTimeline(const Element& element);
    virtual AnimationPtr parseAnimation(const Element& element);

private:
    // One action per animation of the timeline, sent to the slide or to the shape the first animates.
    void parseOldAnimationsIntoNewOnes(data::IActionable& holder, const std::shared_ptr<interaction::Action>& action,
        const AnimationTimelinePtr& timeline);
    data::IShapePtr findTopLevelShape(const std::string& uid) const;

    std::map<std::string, AnimationTimelinePtr> m_timelines;
    // The top-level shapes, set while the slide's own actions are read.
    const std::unordered_map<std::string, data::IShapePtr>* m_lookupShapes = nullptr;
};

}  // namespace riaFramework::serialization
