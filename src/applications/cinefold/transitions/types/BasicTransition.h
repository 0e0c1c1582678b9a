#pragma once

#include "kernel/filters/EasingFunctionRegistry.h"
#include "kernel/transitions/ITransition.h"

#include <memory>

namespace platform::display {
class DisplayObject;
class Sprite;
}
namespace platform::ui {
class UIComponent;
}

namespace applications::cinefold::transitions::types {

// The layered display of a two-sided effect: while applied, a container takes the outgoing side's place and
// holds both sides, each centred in its own holder on a 0x181818 ground, under a mask of the box both sides
// fill. The effect itself is the apply step, which subclasses override.
class BasicTransition : public kernel::transitions::ITransition {
public:
    using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;
    using EaseFunction = kernel::filters::EasingFunctionRegistry::Function;

    // Marks the layers of the effect for bitmap caching.
    static inline bool USE_BITMAP_CACHING = true;
    static constexpr uint32_t GROUND_COLOR = 0x181818;

    BasicTransition();
    ~BasicTransition() override;

    void applyTransition(const DisplayObjectPtr& left, const DisplayObjectPtr& right, double progress) override;
    // Both sides stay hidden; the right one goes just above the left one in the left one's parent.
    void removeTransition(const DisplayObjectPtr& left, const DisplayObjectPtr& right) override;
    bool isApplied() const override { return m_applied; }

protected:
    // The effect step at a progress from 0 to 1.
    virtual void apply(double progress) {}
    virtual EaseFunction easeFunction() const { return nullptr; }
    void setApplied(bool value) { m_applied = value; }

    const std::shared_ptr<platform::ui::UIComponent>& container() const { return m_container; }
    const std::shared_ptr<platform::display::Sprite>& leftWrapper() const { return m_leftWrapper; }
    const std::shared_ptr<platform::display::Sprite>& rightWrapper() const { return m_rightWrapper; }
    const std::shared_ptr<platform::display::Sprite>& mask() const { return m_mask; }

private:
    static void drawGround(platform::display::Sprite& sprite, double width, double height);

    bool m_applied = false;
    std::shared_ptr<platform::ui::UIComponent> m_container;
    std::shared_ptr<platform::display::Sprite> m_mask;
    std::shared_ptr<platform::display::Sprite> m_leftWrapper;
    std::shared_ptr<platform::display::Sprite> m_rightWrapper;
};

}  // namespace applications::cinefold::transitions::types
