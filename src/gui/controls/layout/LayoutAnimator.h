#pragma once

#include "gui/controls/layout/LayoutTarget.h"
#include "platform/core/ClassName.h"
#include "platform/core/WeakMap.h"

#include <functional>
#include <memory>

namespace platform::ui {
class UIComponent;
}

namespace gui::controls::layout {

class LayoutEngine;

// The bridge between one animated container and the layout engine: one target per renderer, the
// container's layout, finish and update callbacks, and the invalidation that hands the targets on.
class LayoutAnimator {
    PLATFORM_CLASS_NAME("gui.controls.layout::LayoutAnimator")
public:
    static constexpr double DEFAULT_ANIMATION_SPEED = 1.0 / 4;

    LayoutAnimator();

    // Sets end and start values on the targets it gets from targetFor().
    std::function<void()> layoutFunction;
    // Registered for "OnUpdate" at each invalidation.
    std::function<void()> updateFunction;
    // Registered for "OnComplete" at each invalidation.
    std::function<void()> finishFunction;

    // The item's target (made in state ADDED when it has none), or its buffer while the target moves.
    LayoutTarget* targetFor(const std::shared_ptr<platform::ui::UIComponent>& item);
    // Forgets the item's target; the engine keeps a linked one until it is done and the engine stops.
    void removeTarget(const std::shared_ptr<platform::ui::UIComponent>& item);

    double animationSpeed() const { return m_animationSpeed; }
    // A value that is not a number sets DEFAULT_ANIMATION_SPEED.
    void setAnimationSpeed(double value);
    bool animating() const;

    // Runs the layout and registers every target with the engine; without hold it also starts the engine.
    void invalidateLayout(bool hold = false);

private:
    platform::core::WeakMap<LayoutTargetPtr> m_targets;
    double m_animationSpeed = DEFAULT_ANIMATION_SPEED;
    std::shared_ptr<LayoutEngine> m_engine;
};

}  // namespace gui::controls::layout
