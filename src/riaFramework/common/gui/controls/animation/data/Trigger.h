#pragma once

#include "riaFramework/common/gui/controls/animation/data/ITrigger.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace applications::common::gui::controls::animation::data {

// What starts an animation: an event source and a trigger code. The source is held weakly, so that a
// trigger never keeps its slide or shape alive.
class Trigger : public ITrigger {
public:
    // Caption keys of the animation trigger codes: 1 slide enter, 2 slide exit, 6 shape click.
    static const std::map<int32_t, std::string>& CAPTION_KEYS();

    Trigger(const std::shared_ptr<platform::core::IEventDispatcher>& target, int32_t type);

    std::shared_ptr<platform::core::IEventDispatcher> target() const override { return m_target.lock(); }
    void setTarget(const std::shared_ptr<platform::core::IEventDispatcher>& target) override { m_target = target; }
    int32_t type() const override { return m_type; }
    void setType(int32_t type) { m_type = type; }

    // The label: "ShapePrefix" and the tab index for a shape, the title and the code's caption for a slide,
    // otherwise "_ " and the code's caption. A code without a caption key shows the code itself.
    std::string toString() const;

private:
    std::weak_ptr<platform::core::IEventDispatcher> m_target;
    int32_t m_type;
};

}  // namespace applications::common::gui::controls::animation::data
