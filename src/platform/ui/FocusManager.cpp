#include "platform/ui/FocusManager.h"

#include "platform/core/Error.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/IFocusManagerComponent.h"
#include "platform/ui/UIComponent.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

using display::DisplayObject;
using display::DisplayObjectContainer;
using display::FocusEvent;
using display::InteractiveObject;
using display::PointerEvent;
using runtime::KeyboardEvent;

std::vector<FocusManager*>& managers()
{
    static std::vector<FocusManager*> all;
    return all;
}

std::weak_ptr<InteractiveObject>& pendingSlot()
{
    static std::weak_ptr<InteractiveObject> slot;
    return slot;
}

bool isEnabledComponent(const DisplayObject& object)
{
    auto* component = dynamic_cast<const UIComponent*>(&object);
    return !component || component->enabled();
}

std::shared_ptr<InteractiveObject> shared(InteractiveObject* object)
{
    return object ? std::static_pointer_cast<InteractiveObject>(object->shared_from_this()) : nullptr;
}

DisplayObject* displayTarget(const core::Event& event)
{
    return dynamic_cast<DisplayObject*>(event.target());
}

double numberStyle(const UIComponent& component, const std::string& name, double fallback)
{
    const StyleValue value = component.getStyle(name);
    if (value.kind() != StyleValue::Kind::NUMBER)
        return fallback;
    const double number = value.toNumber();
    return std::isnan(number) ? fallback : number;
}

}  // namespace

FocusManager::FocusManager(const std::shared_ptr<DisplayObjectContainer>& container)
    : m_container(container), m_containerPointer(container.get()), m_focusLayer(std::make_shared<display::Sprite>()),
      m_indicator(std::make_shared<display::Shape>())
{
    if (!container)
        throw Error("FocusManager: no container");
    m_focusLayer->setName("focusLayer");
    m_focusLayer->setMouseEnabled(false);
    m_focusLayer->setMouseChildren(false);
    m_focusLayer->setTabChildren(false);
    m_indicator->setName("focusIndicator");
    m_indicator->setVisible(false);
    m_focusLayer->addChild(m_indicator);

    container->addEventListener(KeyboardEvent::KEY_DOWN, this, &FocusManager::onKeyDown);
    container->addEventListener(PointerEvent::POINTER_DOWN, this, &FocusManager::onPointerDownCapture, true);
    container->addEventListener(PointerEvent::POINTER_DOWN, this, &FocusManager::onPointerDownTarget);
    container->addEventListener(FocusEvent::FOCUS_IN, this, &FocusManager::onFocusIn);
    container->addEventListener(FocusEvent::FOCUS_OUT, this, &FocusManager::onFocusOut);
    runtime::Application::getInstance().addEventListener(
        KeyboardEvent::KEY_DOWN, this, &FocusManager::onApplicationKeyDown);
    managers().push_back(this);
}

FocusManager::~FocusManager()
{
    std::erase(managers(), this);
    runtime::Application::getInstance().removeEventListener(
        KeyboardEvent::KEY_DOWN, this, &FocusManager::onApplicationKeyDown);
    if (auto container = m_container.lock()) {
        container->removeEventListener(KeyboardEvent::KEY_DOWN, this, &FocusManager::onKeyDown);
        container->removeEventListener(PointerEvent::POINTER_DOWN, this, &FocusManager::onPointerDownCapture, true);
        container->removeEventListener(PointerEvent::POINTER_DOWN, this, &FocusManager::onPointerDownTarget);
        container->removeEventListener(FocusEvent::FOCUS_IN, this, &FocusManager::onFocusIn);
        container->removeEventListener(FocusEvent::FOCUS_OUT, this, &FocusManager::onFocusOut);
    }
    setFocusLayerOwner(nullptr);
}

FocusManager* FocusManager::getFocusManager(const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parent())
        for (FocusManager* manager : managers())
            if (manager->m_containerPointer == o && !manager->m_container.expired())
                return manager;
    return nullptr;
}

std::shared_ptr<DisplayObjectContainer> FocusManager::container() const
{
    return m_container.lock();
}

IFocusManagerComponent* FocusManager::asFocusable(const DisplayObject* object)
{
    return dynamic_cast<IFocusManagerComponent*>(const_cast<DisplayObject*>(object));
}

std::shared_ptr<InteractiveObject> FocusManager::focusTarget(DisplayObject* object, bool forMouse) const
{
    auto container = m_container.lock();
    for (DisplayObject* o = object; o; o = o->parent()) {
        IFocusManagerComponent* focusable = asFocusable(o);
        if (focusable && focusable->focusEnabled() && (!forMouse || focusable->mouseFocusEnabled())
            && isEnabledComponent(*o))
            return shared(dynamic_cast<InteractiveObject*>(o));
        if (o == container.get())
            break;
    }
    return nullptr;
}

std::shared_ptr<InteractiveObject> FocusManager::getFocus() const
{
    auto container = m_container.lock();
    display::Stage* stage = container ? container->stage() : nullptr;
    if (!stage)
        return nullptr;
    auto focused = stage->focus();
    if (!focused || !container->contains(focused.get()))
        return nullptr;
    if (auto component = focusTarget(focused.get(), false))
        return component;
    return focused;
}

void FocusManager::setFocus(const std::shared_ptr<InteractiveObject>& object)
{
    if (!object) {
        auto container = m_container.lock();
        if (container && container->stage() && getFocus())
            container->stage()->setFocus(nullptr);
        return;
    }
    if (!object->stage())
        throw Error("FocusManager: the object is not on a stage");
    if (IFocusManagerComponent* focusable = asFocusable(object.get()))
        focusable->setFocus();
    else
        object->stage()->setFocus(object);
}

bool FocusManager::isTabStop(const InteractiveObject& object) const
{
    if (!isEnabledComponent(object))
        return false;
    if (IFocusManagerComponent* focusable = asFocusable(&object))
        return focusable->focusEnabled() && focusable->tabFocusEnabled();
    return object.tabEnabled();
}

bool FocusManager::entersChildren(const DisplayObjectContainer& container) const
{
    if (!container.tabChildren() || !isEnabledComponent(container))
        return false;
    if (IFocusManagerComponent* focusable = asFocusable(&container); focusable && !focusable->hasFocusableChildren())
        return false;
    // A container with a manager of its own keeps its stops to itself.
    return std::none_of(managers().begin(), managers().end(),
        [&](const FocusManager* m) { return m != this && m->m_containerPointer == &container; });
}

std::vector<std::shared_ptr<InteractiveObject>> FocusManager::tabOrder() const
{
    std::vector<std::shared_ptr<InteractiveObject>> order;
    auto container = m_container.lock();
    if (!container)
        return order;
    std::vector<const DisplayObject*> pending;
    const auto pushChildren = [&](const DisplayObject& parent) {
        const auto& children = *parent.childList();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(it->get());
    };
    pushChildren(*container);
    while (!pending.empty()) {
        const DisplayObject* o = pending.back();
        pending.pop_back();
        if (!o->visible() || o == m_focusLayer.get())
            continue;
        auto* io = dynamic_cast<const InteractiveObject*>(o);
        if (io && isTabStop(*io))
            order.push_back(shared(const_cast<InteractiveObject*>(io)));
        auto* inner = dynamic_cast<const DisplayObjectContainer*>(o);
        if (inner && entersChildren(*inner))
            pushChildren(*inner);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const bool ai = a->tabIndex() >= 0, bi = b->tabIndex() >= 0;
        if (ai != bi)
            return ai;
        return ai && a->tabIndex() < b->tabIndex();
    });
    return order;
}

std::shared_ptr<InteractiveObject> FocusManager::getNextFocusManagerComponent(bool backward) const
{
    const auto order = tabOrder();
    if (order.empty())
        return nullptr;
    const auto n = static_cast<long>(order.size());
    auto current = std::find(order.begin(), order.end(), getFocus());
    if (current == order.end()) {
        // The focused object itself may be a stop inside a focusable component.
        auto container = m_container.lock();
        if (display::Stage* stage = container ? container->stage() : nullptr)
            current = std::find(order.begin(), order.end(), stage->focus());
    }
    long next;
    if (current == order.end())
        next = backward ? n - 1 : 0;
    else
        next = ((current - order.begin()) + (backward ? n - 1 : 1)) % n;
    return order[static_cast<std::size_t>(next)];
}

bool FocusManager::moveFocus(bool backward)
{
    auto next = getNextFocusManagerComponent(backward);
    if (!next)
        return false;
    setFocus(next);
    return true;
}

bool FocusManager::isMine(const core::Event& event) const
{
    return getFocusManager(displayTarget(event)) == this;
}

void FocusManager::onKeyDown(core::Event& event)
{
    auto& key = static_cast<KeyboardEvent&>(event);
    if (key.keyCode() != display::Keyboard::TAB || key.isDefaultPrevented())
        return;
    const bool fromApplication = event.currentTarget() == &runtime::Application::getInstance();
    if (!fromApplication && !isMine(event))
        return;
    if (!fromApplication && m_tabTakenByApplication) {
        m_tabTakenByApplication = false;
        key.preventDefault();
        return;
    }
    const bool indicator = m_showFocusIndicator;
    m_showFocusIndicator = true;
    if (getNextFocusManagerComponent(key.shiftKey())) {
        key.preventDefault();  // the stage's own Tab handling stays out
        moveFocus(key.shiftKey());
    } else {
        m_showFocusIndicator = indicator;
    }
}

void FocusManager::onApplicationKeyDown(core::Event& event)
{
    // Tab with no focus on the stage: the newest manager whose container is on that stage takes it.
    auto& key = static_cast<KeyboardEvent&>(event);
    m_tabTakenByApplication = false;
    auto container = m_container.lock();
    display::Stage* stage = container ? container->stage() : nullptr;
    if (key.keyCode() != display::Keyboard::TAB || key.isDefaultPrevented() || !stage || stage->focus())
        return;
    const auto& all = managers();
    const auto newest = std::find_if(all.rbegin(), all.rend(), [stage](const FocusManager* m) {
        auto c = m->m_container.lock();
        return c && c->stage() == stage;
    });
    if (newest == all.rend() || *newest != this)
        return;
    onKeyDown(event);
    // The same key then reaches the object that now has the focus.
    m_tabTakenByApplication = key.isDefaultPrevented();
}

void FocusManager::onPointerDownCapture(core::Event& event)
{
    pointerFocus(event);
}

void FocusManager::onPointerDownTarget(core::Event& event)
{
    if (event.eventPhase() == core::Event::AT_TARGET)
        pointerFocus(event);
}

void FocusManager::pointerFocus(core::Event& event)
{
    if (!isMine(event))
        return;
    auto target = focusTarget(displayTarget(event), true);
    if (!target || target == getFocus())
        return;
    m_showFocusIndicator = false;
    setFocus(target);
}

void FocusManager::onFocusIn(core::Event& event)
{
    if (!m_showFocusIndicator || !isMine(event))
        return;
    auto target = focusTarget(displayTarget(event), false);
    if (IFocusManagerComponent* focusable = asFocusable(target.get()))
        focusable->drawFocus(true);
}

void FocusManager::onFocusOut(core::Event& event)
{
    if (!isMine(event))
        return;
    auto target = focusTarget(displayTarget(event), false);
    if (IFocusManagerComponent* focusable = asFocusable(target.get()))
        focusable->drawFocus(false);
}

DisplayObjectContainer* FocusManager::focusLayerOwner() const
{
    return m_focusLayer->parent();
}

void FocusManager::setFocusLayerOwner(const std::shared_ptr<DisplayObjectContainer>& owner)
{
    if (DisplayObjectContainer* present = m_focusLayer->parent(); present && present != owner.get())
        present->removeChild(m_focusLayer.get());
    if (owner && (m_focusLayer->parent() != owner.get()
                     || owner->getChildIndex(m_focusLayer.get()) != owner->numChildren() - 1))
        owner->addChild(m_focusLayer);
}

void FocusManager::drawFocusFrame(
    const std::shared_ptr<DisplayObjectContainer>& owner, const display::geom::Rectangle& box, const FrameStyle& style)
{
    if (!owner)
        return;
    setFocusLayerOwner(owner);
    m_indicator->setMatrix({});
    m_indicator->setX(box.x);
    m_indicator->setY(box.y);
    auto& g = m_indicator->graphics();
    g.clear();
    const double t = std::max(0.0, style.thickness);
    if (t > 0 && box.width > 0 && box.height > 0) {
        g.lineStyle(t, style.color, style.alpha);
        g.drawRect(t / 2, t / 2, std::max(0.0, box.width - t), std::max(0.0, box.height - t));
    }
    m_indicator->setVisible(true);
}

void FocusManager::clearFocusFrame()
{
    m_focusLayer->graphics().clear();
    m_indicator->graphics().clear();
    m_indicator->setVisible(false);
}

FocusManager::FrameStyle FocusManager::frameStyle(const UIComponent& component)
{
    FrameStyle style;
    const StyleValue color = component.getStyle(FOCUS_COLOR_STYLE);
    if ((color.kind() == StyleValue::Kind::NUMBER && !std::isnan(color.toNumber()))
        || color.kind() == StyleValue::Kind::COLOR)
        style.color = color.toColor(DEFAULT_FOCUS_COLOR);
    style.thickness = numberStyle(component, FOCUS_THICKNESS_STYLE, DEFAULT_FOCUS_THICKNESS);
    style.alpha = numberStyle(component, FOCUS_ALPHA_STYLE, DEFAULT_FOCUS_ALPHA);
    return style;
}

std::shared_ptr<InteractiveObject> FocusManager::pendingFocus()
{
    return pendingSlot().lock();
}

void FocusManager::setPendingFocus(const std::shared_ptr<InteractiveObject>& object)
{
    pendingSlot() = object;
}

void FocusManager::focusLater(const std::shared_ptr<InteractiveObject>& object)
{
    pendingSlot() = object;
    runtime::Scheduler::callLater([] {
        auto pending = pendingSlot().lock();
        pendingSlot().reset();
        if (pending && pending->stage())
            pending->stage()->setFocus(pending);
    });
}

void FocusManager::requestFocus(const DisplayObject& owner, const std::shared_ptr<InteractiveObject>& target)
{
    if (owner.stage() && !runtime::Scheduler::isRunningDeferred()) {
        setPendingFocus(nullptr);
        owner.stage()->setFocus(target);
    } else {
        focusLater(target);
    }
}

void FocusManager::drawFrameAround(UIComponent& component)
{
    FocusManager* manager = getFocusManager(&component);
    if (!manager || std::isnan(component.width()) || std::isnan(component.height()))
        return;
    const FrameStyle style = frameStyle(component);
    const double t = style.thickness;
    manager->drawFocusFrame(std::static_pointer_cast<display::DisplayObjectContainer>(component.shared_from_this()),
        {-t, -t, component.width() + 2 * t, component.height() + 2 * t}, style);
}

void FocusManager::clearFrameOf(const display::DisplayObjectContainer& owner)
{
    FocusManager* manager = getFocusManager(&owner);
    if (manager && manager->focusLayerOwner() == &owner)
        manager->clearFocusFrame();
}

}  // namespace platform::ui
