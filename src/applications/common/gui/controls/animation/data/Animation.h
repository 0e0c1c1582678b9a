#pragma once

#include "applications/common/gui/controls/animation/data/IAnimation.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace riaFramework::data {
class IShape;
}

namespace applications::common::gui::controls::animation::data {

// One animation of a shape on a timeline.
class Animation : public platform::core::EventDispatcher, public IAnimation {
    PLATFORM_CLASS_NAME("applications.common.gui.controls.animation.data::Animation", platform::core::EventDispatcher)
public:
    Animation();

    // A new animation with a new uid and the same model, mode, delay, duration and active flag; target,
    // target uid and trigger are left unset.
    std::shared_ptr<Animation> clone() const;

    const TriggerPtr& trigger() const override { return m_trigger; }
    void setTrigger(TriggerPtr trigger) override { m_trigger = std::move(trigger); }

    std::string uid;
    std::string model;
    std::string mode;
    double delay = 0;
    double duration = 0;
    bool active = true;
    // The shape the animation moves, and that shape's uid.
    std::shared_ptr<riaFramework::data::IShape> target;
    std::string targetUID;

private:
    TriggerPtr m_trigger;
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace applications::common::gui::controls::animation::data
