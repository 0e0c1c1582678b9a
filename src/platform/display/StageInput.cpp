#include "platform/display/StageInput.h"

#include "platform/display/Keyboard.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"

#include <algorithm>

namespace platform::display {

namespace {

using Chain = std::vector<std::shared_ptr<InteractiveObject>>;

std::shared_ptr<InteractiveObject> interactive(DisplayObject* object)
{
    return object ? std::dynamic_pointer_cast<InteractiveObject>(object->shared_from_this()) : nullptr;
}

// The object and its ancestors, innermost first.
Chain chainOf(const std::shared_ptr<InteractiveObject>& object)
{
    Chain chain;
    for (auto o = object; o; o = interactive(o->parent()))
        chain.push_back(o);
    return chain;
}

bool inChain(const Chain& chain, const InteractiveObject* object)
{
    return std::any_of(chain.begin(), chain.end(), [&](const auto& o) { return o.get() == object; });
}

}  // namespace

StageInput::StageInput(Stage& stage) : m_stage(stage) {}

StageInput::~StageInput() = default;

std::shared_ptr<InteractiveObject> StageInput::targetAt(double x, double y) const
{
    if (x < 0 || y < 0 || x >= m_stage.stageWidth() || y >= m_stage.stageHeight())
        return interactive(&m_stage);
    return m_stage.objectUnderPoint(x, y);
}

std::shared_ptr<PointerEvent> StageInput::makeEvent(
    const std::string& type, const InteractiveObject& target, double x, double y, uint32_t modifiers) const
{
    const geom::Point local = target.globalToLocal({x, y});
    auto event = PointerEvent::make(type, local.x, local.y);
    event->setStagePosition(x, y);
    event->setButtonDown(m_buttonDown);
    event->setModifiers(modifiers);
    return event;
}

void StageInput::dispatch(const std::shared_ptr<InteractiveObject>& target, const std::string& type, double x,
    double y, uint32_t modifiers, int32_t delta)
{
    auto event = makeEvent(type, *target, x, y, modifiers);
    event->setDelta(delta);
    target->dispatchEvent(event);
}

void StageInput::moveOver(const std::shared_ptr<InteractiveObject>& target, double x, double y, uint32_t modifiers)
{
    auto old = m_over.lock();
    if (old == target)
        return;
    Chain oldChain;
    for (const auto& weak : m_overChain)
        if (auto o = weak.lock())
            oldChain.push_back(o);
    const Chain newChain = chainOf(target);
    m_over = target;
    m_overChain.assign(newChain.begin(), newChain.end());
    if (old) {
        auto out = makeEvent(PointerEvent::POINTER_OUT, *old, x, y, modifiers);
        out->setRelatedObject(target);
        old->dispatchEvent(out);
    }
    for (const auto& o : oldChain) {
        if (inChain(newChain, o.get()))
            continue;
        auto leave = makeEvent(PointerEvent::POINTER_LEAVE, *o, x, y, modifiers);
        leave->setRelatedObject(target);
        o->dispatchEvent(leave);
    }
    if (!target)
        return;
    Chain entered;
    for (const auto& o : newChain)
        if (!inChain(oldChain, o.get()))
            entered.push_back(o);
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        auto enter = makeEvent(PointerEvent::POINTER_ENTER, **it, x, y, modifiers);
        enter->setRelatedObject(old);
        (*it)->dispatchEvent(enter);
    }
    auto over = makeEvent(PointerEvent::POINTER_OVER, *target, x, y, modifiers);
    over->setRelatedObject(old);
    target->dispatchEvent(over);
}

void StageInput::pointerMove(double x, double y, uint32_t modifiers)
{
    m_stage.m_pointer = {x, y};
    auto target = targetAt(x, y);
    moveOver(target, x, y, modifiers);
    dispatch(target, PointerEvent::POINTER_MOVE, x, y, modifiers);
}

void StageInput::pointerDown(double x, double y, uint32_t modifiers, bool secondOfDoubleClick)
{
    m_stage.m_pointer = {x, y};
    auto target = targetAt(x, y);
    moveOver(target, x, y, modifiers);
    m_buttonDown = true;
    m_pressed = target;
    m_doubleClickPress = secondOfDoubleClick && m_lastClicked.lock() == target;
    dispatch(target, PointerEvent::POINTER_DOWN, x, y, modifiers);
}

void StageInput::rightButtonDown(double x, double y, uint32_t modifiers)
{
    m_stage.m_pointer = {x, y};
    moveOver(targetAt(x, y), x, y, modifiers);
    // A copy: the handler may replace itself.
    if (auto handler = m_stage.rightClickHandler())
        handler(x, y, modifiers);
}

void StageInput::pointerUp(double x, double y, uint32_t modifiers)
{
    m_stage.m_pointer = {x, y};
    auto target = targetAt(x, y);
    moveOver(target, x, y, modifiers);
    const bool wasDown = m_buttonDown;
    m_buttonDown = false;
    auto pressed = m_pressed.lock();
    m_pressed.reset();
    dispatch(target, PointerEvent::POINTER_UP, x, y, modifiers);
    if (!wasDown || pressed != target)
        return;
    if (m_doubleClickPress && target->doubleClickEnabled()) {
        m_lastClicked.reset();
        dispatch(target, PointerEvent::DOUBLE_CLICK, x, y, modifiers);
    } else {
        m_lastClicked = target;
        dispatch(target, PointerEvent::CLICK, x, y, modifiers);
    }
    m_doubleClickPress = false;
}

void StageInput::wheel(double x, double y, int32_t delta, uint32_t modifiers)
{
    m_stage.m_pointer = {x, y};
    auto target = targetAt(x, y);
    moveOver(target, x, y, modifiers);
    dispatch(target, PointerEvent::WHEEL, x, y, modifiers, delta);
}

void StageInput::pointerLeft()
{
    if (m_buttonDown)
        return;
    const geom::Point p = m_stage.m_pointer;
    moveOver(nullptr, p.x, p.y, 0);
}

void StageInput::touchStart(int32_t id, double x, double y, bool primary, uint32_t modifiers)
{
    auto target = targetAt(x, y);
    std::erase_if(m_touches, [&](const Touch& t) { return t.id == id; });
    m_touches.push_back({id, target});
    auto event = makeEvent(PointerEvent::TOUCH_START, *target, x, y, modifiers);
    event->setTouchPoint(id, primary);
    target->dispatchEvent(event);
    if (primary)
        pointerDown(x, y, modifiers);
}

void StageInput::touchMove(int32_t id, double x, double y, bool primary, uint32_t modifiers)
{
    auto target = targetAt(x, y);
    auto event = makeEvent(PointerEvent::TOUCH_MOVE, *target, x, y, modifiers);
    event->setTouchPoint(id, primary);
    target->dispatchEvent(event);
    if (primary)
        pointerMove(x, y, modifiers);
}

void StageInput::touchEnd(int32_t id, double x, double y, bool primary, uint32_t modifiers)
{
    auto target = targetAt(x, y);
    std::shared_ptr<InteractiveObject> start;
    for (auto it = m_touches.begin(); it != m_touches.end(); ++it)
        if (it->id == id) {
            start = it->start.lock();
            m_touches.erase(it);
            break;
        }
    auto event = makeEvent(PointerEvent::TOUCH_END, *target, x, y, modifiers);
    event->setTouchPoint(id, primary);
    target->dispatchEvent(event);
    if (start == target) {
        auto tap = makeEvent(PointerEvent::TAP, *target, x, y, modifiers);
        tap->setTouchPoint(id, primary);
        target->dispatchEvent(tap);
    }
    if (primary)
        pointerUp(x, y, modifiers);
}

bool StageInput::keyDown(uint32_t keyCode, uint32_t charCode, uint32_t modifiers)
{
    return key(runtime::KeyboardEvent::KEY_DOWN, keyCode, charCode, modifiers);
}

bool StageInput::keyUp(uint32_t keyCode, uint32_t charCode, uint32_t modifiers)
{
    return key(runtime::KeyboardEvent::KEY_UP, keyCode, charCode, modifiers);
}

bool StageInput::key(const std::string& type, uint32_t keyCode, uint32_t charCode, uint32_t modifiers)
{
    auto& application = runtime::Application::getInstance();
    bool proceed = application.dispatchEvent(runtime::KeyboardEvent::make(type, keyCode, charCode, modifiers));
    std::shared_ptr<InteractiveObject> target = m_stage.focus();
    if (!target)
        target = interactive(&m_stage);
    proceed = target->dispatchEvent(runtime::KeyboardEvent::make(type, keyCode, charCode, modifiers)) && proceed;
    if (!proceed || type != runtime::KeyboardEvent::KEY_DOWN)
        return proceed;
    if (keyCode == Keyboard::TAB)
        m_stage.moveFocus(modifiers & runtime::KeyboardEvent::SHIFT);
    else if (keyCode == Keyboard::BACK)
        application.exit();
    return proceed;
}

bool StageInput::handCursor() const
{
    for (auto o = m_over.lock(); o; o = interactive(o->parent()))
        if (o->useHandCursor())
            return true;
    return false;
}

}  // namespace platform::display
