#include "gui/controls/layout/LayoutAnimator.h"

#include "gui/controls/layout/LayoutEngine.h"
#include "platform/ui/UIComponent.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace gui::controls::layout {

namespace {

// The number as a signed 32-bit whole number: truncated, then taken modulo 2^32.
int32_t toInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    const auto bits = static_cast<uint32_t>(static_cast<int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    return static_cast<int32_t>(bits);
}

// Half of a scaled side, as the whole pixels the centre lies at.
double halfOf(double scale, double side)
{
    return toInt32(scale * side) >> 1;
}

}  // namespace

LayoutAnimator::LayoutAnimator() : m_engine(LayoutEngine::sharedInstance()) {}

LayoutTarget* LayoutAnimator::targetFor(const std::shared_ptr<platform::ui::UIComponent>& item)
{
    if (!item)
        return nullptr;
    if (auto* found = m_targets.find(item)) {
        LayoutTarget& target = **found;
        return target.active ? target.bufferTarget() : &target;
    }
    auto target = std::make_shared<LayoutTarget>(item);
    m_targets.set(item, target);
    return target.get();
}

void LayoutAnimator::removeTarget(const std::shared_ptr<platform::ui::UIComponent>& item)
{
    if (item)
        m_targets.remove(item);
}

void LayoutAnimator::setAnimationSpeed(double value)
{
    m_animationSpeed = std::isnan(value) ? DEFAULT_ANIMATION_SPEED : value;
}

bool LayoutAnimator::animating() const
{
    return m_engine->animating();
}

void LayoutAnimator::invalidateLayout(bool hold)
{
    if (layoutFunction) {
        layoutFunction();
        std::vector<LayoutTargetPtr> targets;
        m_targets.forEach([&](const auto&, LayoutTargetPtr& target) { targets.push_back(target); });
        for (const auto& target : targets) {
            m_engine->addChild(target, m_animationSpeed);
            auto item = target->item.lock();
            if (target->state != LayoutTarget::TARGET_STATE_ADDED || !item)
                continue;
            // A new item grows out of its centre: drawn as a point there until its first frame.
            target->startX = target->x + halfOf(target->scaleX, target->unscaledWidth);
            target->startY = target->y + halfOf(target->scaleY, target->unscaledHeight);
            target->startScaleX = target->startScaleY = 0;
            auto m = item->matrix();
            m.tx = target->startX;
            m.ty = target->startY;
            m.a = 0;
            m.d = 0;
            item->setMatrix(m);
        }
    }
    if (finishFunction)
        m_engine->addCallbackHandler(LayoutEngine::EVENT_ONCOMPLETE, finishFunction);
    if (updateFunction)
        m_engine->addCallbackHandler(LayoutEngine::EVENT_ONUPDATE, updateFunction);
    if (!hold)
        m_engine->start(true);
}

}  // namespace gui::controls::layout
