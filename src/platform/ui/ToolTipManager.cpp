#include "platform/ui/ToolTipManager.h"

#include "platform/core/Error.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/ToolTip.h"

#include <algorithm>

namespace platform::ui {

ToolTipManager& ToolTipManager::instance()
{
    static ToolTipManager manager;
    return manager;
}

std::shared_ptr<ToolTip> ToolTipManager::createToolTip(const std::string& text, double x, double y,
    const std::string& borderStyle, const display::DisplayObject* context)
{
    display::Stage* stage = context ? context->stage() : nullptr;
    if (!stage)
        if (auto root = PopUpManager::instance().applicationRoot())
            stage = root->stage();
    if (!stage)
        throw Error("ToolTipManager: no stage to show a tool tip on");
    auto tip = std::make_shared<ToolTip>();
    if (!borderStyle.empty())
        tip->setBorderStyle(borderStyle);
    tip->setText(text);
    layerFor(*stage)->addChild(tip);
    tip->move(x, y);
    tip->validateNow();
    m_tips.push_back(tip);
    return tip;
}

void ToolTipManager::destroyToolTip(const std::shared_ptr<ToolTip>& tip)
{
    auto at = std::find(m_tips.begin(), m_tips.end(), tip);
    if (!tip || at == m_tips.end())
        return;
    m_tips.erase(at);
    if (auto* parent = tip->parent())
        parent->removeChild(tip.get());
    if (m_hoverTip == tip)
        m_hoverTip.reset();
}

std::shared_ptr<display::Sprite> ToolTipManager::layerFor(display::Stage& stage)
{
    std::erase_if(m_layers, [](const Layer& l) { return l.stage.expired(); });
    for (const auto& l : m_layers)
        if (l.stage.lock().get() == &stage) {
            stage.addChild(l.sprite);  // back on top of what was added since
            return l.sprite;
        }
    Layer layer;
    layer.stage = std::static_pointer_cast<display::Stage>(stage.shared_from_this());
    layer.sprite = std::make_shared<display::Sprite>();
    layer.sprite->setName("toolTipLayer");
    layer.sprite->setMouseEnabled(false);
    layer.sprite->setMouseChildren(false);
    stage.addChild(layer.sprite);
    m_layers.push_back(layer);
    return layer.sprite;
}

std::shared_ptr<display::Sprite> ToolTipManager::toolTipLayer(const display::Stage* stage) const
{
    for (const auto& l : m_layers)
        if (l.stage.lock().get() == stage)
            return l.sprite;
    return nullptr;
}

ToolTipManager::Entry* ToolTipManager::find(const display::DisplayObject* target)
{
    auto found = m_entries.find(target);
    if (found == m_entries.end())
        return nullptr;
    // A destroyed object's address may come back for another object: its old entry is not that object's.
    if (found->second.target.expired()) {
        m_entries.erase(found);
        return nullptr;
    }
    return &found->second;
}

const ToolTipManager::Entry* ToolTipManager::find(const display::DisplayObject* target) const
{
    auto found = m_entries.find(target);
    return found == m_entries.end() || found->second.target.expired() ? nullptr : &found->second;
}

void ToolTipManager::sweep()
{
    if (m_entries.size() < m_sweepAt)
        return;
    std::erase_if(m_entries, [](const auto& entry) { return entry.second.target.expired(); });
    m_sweepAt = std::max<std::size_t>(64, 2 * m_entries.size());
}

void ToolTipManager::setToolTip(display::InteractiveObject& target, const std::string& text)
{
    std::weak_ptr<display::DisplayObject> weak = target.weak_from_this();
    if (weak.expired())
        throw Error("ToolTipManager: a tool tip needs an object held by a shared pointer");
    Entry* entry = find(&target);
    const bool isHoverTarget = m_hoverTarget.lock().get() == &target;
    if (text.empty()) {
        if (!entry)
            return;
        listen(target, false);
        m_entries.erase(&target);
        if (isHoverTarget) {
            m_showCall.cancel();
            m_hoverTarget.reset();
            hideHoverTip();
        }
        return;
    }
    if (!entry) {
        sweep();
        m_entries[&target] = Entry{weak, &target, text};
        listen(target, true);
    } else {
        entry->text = text;
    }
    if (isHoverTarget && m_hoverTip) {
        m_hoverTip->setText(text);
        m_hoverTip->validateNow();
    }
}

std::string ToolTipManager::toolTipOf(const display::DisplayObject& target) const
{
    const Entry* entry = find(&target);
    return entry ? entry->text : std::string();
}

std::shared_ptr<display::DisplayObject> ToolTipManager::currentTarget() const
{
    return m_hoverTip ? m_hoverTarget.lock() : nullptr;
}

void ToolTipManager::listen(display::InteractiveObject& target, bool on)
{
    using display::PointerEvent;
    if (on) {
        target.addEventListener(PointerEvent::POINTER_ENTER, this, &ToolTipManager::onTargetEnter);
        target.addEventListener(PointerEvent::POINTER_LEAVE, this, &ToolTipManager::onTargetLeave);
        target.addEventListener(PointerEvent::POINTER_DOWN, this, &ToolTipManager::onTargetLeave);
        target.addEventListener(display::DisplayObject::LEFT_STAGE, this, &ToolTipManager::onTargetLeave);
    } else {
        target.removeEventListener(PointerEvent::POINTER_ENTER, this, &ToolTipManager::onTargetEnter);
        target.removeEventListener(PointerEvent::POINTER_LEAVE, this, &ToolTipManager::onTargetLeave);
        target.removeEventListener(PointerEvent::POINTER_DOWN, this, &ToolTipManager::onTargetLeave);
        target.removeEventListener(display::DisplayObject::LEFT_STAGE, this, &ToolTipManager::onTargetLeave);
    }
}

void ToolTipManager::onTargetEnter(core::Event& event)
{
    auto* target = dynamic_cast<display::DisplayObject*>(event.currentTarget());
    const Entry* entry = find(target);
    if (!entry)
        return;
    m_showCall.cancel();
    hideHoverTip();
    m_hoverTarget = entry->target;
    m_showCall = runtime::Scheduler::callAfter(m_showDelay, [this] { showHoverTip(); });
}

void ToolTipManager::onTargetLeave(core::Event& event)
{
    // A press, a leave or a removal from the stage: of the hovered object only (a press on a child
    // reaches the parent as well).
    auto* target = dynamic_cast<display::DisplayObject*>(event.currentTarget());
    if (!target || m_hoverTarget.lock().get() != target)
        return;
    m_showCall.cancel();
    m_hoverTarget.reset();
    hideHoverTip();
}

void ToolTipManager::showHoverTip()
{
    auto target = m_hoverTarget.lock();
    const Entry* entry = target ? find(target.get()) : nullptr;
    display::Stage* stage = target ? target->stage() : nullptr;
    if (!entry || !stage)
        return;
    hideHoverTip();
    const auto pointer = stage->pointerPosition();
    auto tip = createToolTip(entry->text, pointer.x, pointer.y + CURSOR_OFFSET_Y, "", target.get());
    // Inside the stage: left of the right edge, above the pointer when there is no room below.
    double x = std::min(pointer.x, stage->stageWidth() - tip->width());
    double y = pointer.y + CURSOR_OFFSET_Y;
    if (y + tip->height() > stage->stageHeight())
        y = pointer.y - tip->height();
    tip->move(std::max(0.0, x), std::max(0.0, y));
    m_hoverTip = tip;
}

void ToolTipManager::hideHoverTip()
{
    if (auto tip = m_hoverTip) {
        m_hoverTip.reset();
        destroyToolTip(tip);
    }
}

void ToolTipManager::reset()
{
    m_showCall.cancel();
    m_hoverTarget.reset();
    m_hoverTip.reset();
    for (const auto& tip : m_tips)
        if (auto* parent = tip->parent())
            parent->removeChild(tip.get());
    m_tips.clear();
    for (const auto& [raw, e] : m_entries)
        if (auto target = e.target.lock())
            if (auto* interactive = dynamic_cast<display::InteractiveObject*>(target.get()))
                listen(*interactive, false);
    m_entries.clear();
    for (const auto& l : m_layers)
        if (auto* parent = l.sprite->parent())
            parent->removeChild(l.sprite.get());
    m_layers.clear();
}

}  // namespace platform::ui
