#include "foundation/utils/FullscreenUtil.h"

#include "foundation/utils/DrawUtils.h"
#include "foundation/utils/FullscreenManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/FullScreenEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Group.h"
#include "platform/ui/UIComponent.h"

namespace foundation::utils {

using platform::display::DisplayObjectContainer;
using platform::display::FullScreenEvent;
using platform::ui::Group;
using platform::ui::UIComponent;

namespace {

struct State {
    std::shared_ptr<UIComponent> holder;
    std::weak_ptr<DisplayObjectContainer> configuredParent;
    std::shared_ptr<DisplayObjectContainer> parentDisplay;  // while a component is shown
    bool holderIsElement = false;
    std::shared_ptr<UIComponent> component;
    std::weak_ptr<DisplayObjectContainer> oldParent;
    bool wasElement = false;
    double oldWidth = 0;
    double oldHeight = 0;
    std::weak_ptr<FullscreenManager> manager;
    platform::core::Listener listener;
};

State& state()
{
    static State s;
    return s;
}

double widthOf(const DisplayObjectContainer& display)
{
    if (auto* stage = dynamic_cast<const platform::display::Stage*>(&display))
        return stage->stageWidth();
    if (auto* component = dynamic_cast<const UIComponent*>(&display))
        return component->width();
    return display.width();
}

double heightOf(const DisplayObjectContainer& display)
{
    if (auto* stage = dynamic_cast<const platform::display::Stage*>(&display))
        return stage->stageHeight();
    if (auto* component = dynamic_cast<const UIComponent*>(&display))
        return component->height();
    return display.height();
}

void stopListening()
{
    State& s = state();
    if (auto manager = s.manager.lock())
        manager->removeEventListener(FullScreenEvent::FULL_SCREEN, s.listener);
    s.manager.reset();
    s.listener = {};
}

void removeHolder()
{
    State& s = state();
    if (!s.parentDisplay)
        return;
    if (s.holderIsElement)
        static_cast<Group&>(*s.parentDisplay).removeElement(s.holder);
    else if (s.holder->parent() == s.parentDisplay.get())
        s.parentDisplay->removeChild(s.holder);
    s.parentDisplay.reset();
}

void onFullScreen(FullScreenEvent& event)
{
    if (event.fullScreen())
        return;
    State& s = state();
    auto component = std::move(s.component);
    s.component.reset();
    if (component) {
        component->setWidth(s.oldWidth);
        component->setHeight(s.oldHeight);
        component->setPercentWidth(100);
        component->setPercentHeight(100);
        component->setX(0);
        component->setY(0);
    }
    removeHolder();
    if (component && component->parent() == s.holder.get())
        s.holder->removeChild(component);
    if (auto oldParent = s.oldParent.lock(); oldParent && component) {
        // An element goes back among the elements, so that its parent's layout keeps placing it.
        auto* group = s.wasElement ? dynamic_cast<Group*>(oldParent.get()) : nullptr;
        if (group)
            group->addElementAt(component, 0);
        else
            oldParent->addChildAt(component, 0);
    }
    s.oldParent.reset();
    stopListening();
}

}  // namespace

void FullscreenUtil::setParentDisplay(const std::shared_ptr<DisplayObjectContainer>& parent)
{
    state().configuredParent = parent;
}

std::shared_ptr<DisplayObjectContainer> FullscreenUtil::parentDisplay()
{
    return state().configuredParent.lock();
}

const std::shared_ptr<UIComponent>& FullscreenUtil::holder()
{
    State& s = state();
    if (!s.holder)
        s.holder = std::make_shared<UIComponent>();
    return s.holder;
}

std::shared_ptr<UIComponent> FullscreenUtil::shownComponent()
{
    return state().component;
}

void FullscreenUtil::showComponentInFullscreen(const std::shared_ptr<UIComponent>& component)
{
    auto manager = FullscreenManager::instance();
    if (!component || manager->isInFullscreen())
        return;
    State& s = state();
    std::shared_ptr<DisplayObjectContainer> parentDisplay = s.configuredParent.lock();
    if (!parentDisplay)
        if (auto* stage = component->stage())
            parentDisplay = std::static_pointer_cast<DisplayObjectContainer>(stage->shared_from_this());
    if (!parentDisplay) {
        logging::CustomLogger::getInstanceNamed(FullscreenUtil::staticClassName()).warn("No application container to show the component in");
        return;
    }
    // A component shown before and never taken back leaves first.
    if (s.component) {
        FullScreenEvent leave(FullScreenEvent::FULL_SCREEN, false);
        onFullScreen(leave);
    }

    const auto& backdrop = holder();
    s.component = component;
    auto* oldParent = component->parent();
    s.oldParent = oldParent
        ? std::static_pointer_cast<DisplayObjectContainer>(oldParent->shared_from_this())
        : std::shared_ptr<DisplayObjectContainer>();
    auto* oldGroup = dynamic_cast<Group*>(oldParent);
    s.wasElement = oldGroup && oldGroup->getElementIndex(component.get()) >= 0;

    s.parentDisplay = parentDisplay;
    if (auto* group = dynamic_cast<Group*>(parentDisplay.get())) {
        s.holderIsElement = true;
        group->addElement(backdrop);
    } else {
        s.holderIsElement = false;
        parentDisplay->addChild(backdrop);
    }

    s.manager = manager;
    s.listener = platform::core::Listener::of([](FullScreenEvent& event) { onFullScreen(event); });
    manager->addEventListener(FullScreenEvent::FULL_SCREEN, s.listener);
    manager->enterFullscreen();
    // Refused: the component keeps its place instead of waiting in the backdrop for a leave that never comes.
    if (!manager->isInFullscreen()) {
        stopListening();
        removeHolder();
        s.component.reset();
        s.oldParent.reset();
        return;
    }

    s.oldWidth = component->width();
    s.oldHeight = component->height();
    const double width = widthOf(*parentDisplay);
    const double height = heightOf(*parentDisplay);
    backdrop->setWidth(width);
    backdrop->setHeight(height);
    backdrop->move(0, 0);
    auto& graphics = backdrop->graphics();
    graphics.clear();
    graphics.beginFill(BACKDROP_COLOR, 1);
    graphics.drawRect(0, 0, width, height);
    graphics.endFill();

    const auto fit = DrawUtils::getRectFitSize(s.oldWidth, s.oldHeight, width, height);
    component->setWidth(fit.width);
    component->setHeight(fit.height);
    component->setX(fit.x);
    component->setY(fit.y);
    backdrop->addChild(component);
}

}  // namespace foundation::utils
