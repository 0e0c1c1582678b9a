/*
 * Keeps a display view in step with one shape, which is stored as the first geometry item and read
 * back from there. setShape moves the listeners and runs the first update; later shape events
 * arrive in onShapeUpdated or onInteractionEvent and end in virtual hooks that subclasses extend.
 * Redraws pass through redrawOnce, where the shape's own redraw flag joins a burst of updates into
 * one drawing. Focus takes a separate path: a request that can't be served yet waits in the
 * FocusManager's pending slot, and the focus events then draw or clear the frame on the enclosing
 * component's focus layer.
 */
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include "riaFramework/common/gui/controls/comments/data/CommentInfo.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/filters/BevelFilter.h"
#include "platform/display/filters/BlurFilter.h"
#include "platform/display/filters/ColorMatrixFilter.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/display/filters/GlowFilter.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/UIComponent.h"
#include "riaFramework/data/IShapeDecorator.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/ShapeEvent.h"

#include <cmath>

namespace riaFramework::views::shapes {

namespace {

using platform::display::InteractiveObject;
using platform::ui::FocusManager;

// Gives null when the shape is not also a vector geometry, so callers test the result before they
// read a stroke from it.
std::shared_ptr<platform::vector::Geometry> asGeometry(const std::shared_ptr<data::IShape>& shape)
{
    return std::dynamic_pointer_cast<platform::vector::Geometry>(shape);
}

// A focus style of the component, or `fallback` when it is not set to a number.
double focusStyle(const platform::ui::UIComponent& component, const std::string& name, double fallback)
{
    // Only a value that is not a number selects the fallback. A style set to 0 stays 0, so a
    // component can ask for a fully transparent frame.
    const double value = component.getStyle(name).toNumber();
    return std::isnan(value) ? fallback : value;
}

// Builds new filter objects on every call, so changing one view's filter does not reach another
// view through here. A code without a filter gives an empty list, which the loop in effectFilters
// passes over.
ShapeViewBasic::Filters filterOf(int32_t code)
{
    using namespace platform::display::filters;
    switch (code) {
    case 1:
        return {std::make_shared<BlurFilter>()};
    case 2: {
        auto shadow = std::make_shared<DropShadowFilter>();
        shadow->setDistance(5);
        shadow->setBlurX(5);
        shadow->setBlurY(5);
        shadow->setStrength(0.5);
        shadow->setQuality(3);
        return {shadow};
    }
    case 3:
        return {std::make_shared<BevelFilter>()};
    case 4:
        return {std::make_shared<GlowFilter>()};
    case 5:
        // Every visible pixel black, its alpha kept.
        return {std::make_shared<ColorMatrixFilter>(std::vector<double>{
            0, 0, 0, 0, 0,  //
            0, 0, 0, 0, 0,  //
            0, 0, 0, 0, 0,  //
            0, 0, 0, 1, 0})};
    default:
        return {};
    }
}

// Gives the stage focus to what the pending-focus slot holds, when that is on a stage.
void focusPending()
{
    // The slot holds one view, so several requests before this runs leave just the last one. The
    // first callback serves it and empties the slot; the remaining callbacks find nothing and
    // return.
    auto pending = FocusManager::pendingFocus();
    if (!pending)
        return;
    // A view that is still off the stage stays in the slot, so a later callback can serve it.
    if (auto* stage = pending->stage()) {
        stage->setFocus(pending);
        FocusManager::setPendingFocus(nullptr);
    }
}

}  // namespace

ShapeViewBasic::ShapeViewBasic()
{
    setTabEnabled(false);
    setDoubleClickEnabled(true);
    // Both handlers are virtual, so these member pointers reach a subclass's override when the
    // event arrives.
    addEventListener(platform::display::FocusEvent::FOCUS_IN, this, &ShapeViewBasic::focusInHandler);
    addEventListener(platform::display::FocusEvent::FOCUS_OUT, this, &ShapeViewBasic::focusOutHandler);
}

ShapeViewBasic::~ShapeViewBasic()
{
    // The listeners were registered with a plain `this` and must go before the view does. The
    // geometry list belongs to the base class and is still alive at this point, so shape() can
    // find the shape.
    listenTo(shape(), false);
}

std::shared_ptr<data::IShape> ShapeViewBasic::shape() const
{
    const auto& items = geometry();
    if (items.empty())
        return nullptr;
    // An item is one of several kinds; a first item of another kind, or a null pointer, counts as
    // having no shape.
    const auto* item = std::get_if<std::shared_ptr<platform::vector::Geometry>>(&items.front());
    if (!item || !*item)
        return nullptr;
    // The shapes of the data model are told by their run-time name: a cast across to the interface would
    // compare the names of every base.
    if ((*item)->classInfo().isA(data::ShapeBasic::staticClassInfo()))
        return std::shared_ptr<data::IShape>(*item, static_cast<data::ShapeBasic*>(item->get()));
    // Geometry outside the ShapeBasic family takes the cast across, which gives null when it does
    // not implement IShape.
    return std::dynamic_pointer_cast<data::IShape>(*item);
}

void ShapeViewBasic::setShape(std::shared_ptr<data::IShape> value)
{
    // The old shape is known only through the geometry list, so its listeners have to be removed
    // before the item is.
    if (auto old = shape()) {
        listenTo(old, false);
        removeGeometry(Item(asGeometry(old)));
    }
    if (!value)
        return;
    // The item goes in before the update below, because updatePropertiesFromShape reads the shape
    // back from the list and would return early on an empty one.
    if (auto geometry = asGeometry(value))
        addGeometry(Item(geometry));
    listenTo(value, true);
    updatePropertiesFromShape(nullptr);
    if (auto basic = std::dynamic_pointer_cast<data::ShapeBasic>(value))
        basic->setViewTransform(shared_from_this());
}

// Adding and removing sit together so that the event and handler pairs stay matched. A null shape
// is ignored, which spares the destructor a check.
void ShapeViewBasic::listenTo(const std::shared_ptr<data::IShape>& shape, bool listen)
{
    if (!shape)
        return;
    if (listen) {
        shape->addEventListener(events::ShapeEvent::SHAPE_UPDATED, this, &ShapeViewBasic::onShapeUpdated);
        shape->addEventListener(events::InteractionEvent::INTERACTION_UPDATED, this, &ShapeViewBasic::onInteractionEvent);
    } else {
        shape->removeEventListener(events::ShapeEvent::SHAPE_UPDATED, this, &ShapeViewBasic::onShapeUpdated);
        shape->removeEventListener(
            events::InteractionEvent::INTERACTION_UPDATED, this, &ShapeViewBasic::onInteractionEvent);
    }
}

void ShapeViewBasic::onShapeUpdated(platform::core::Event& event)
{
    // An event of another class casts to null and is then handled as an ordinary update, with no
    // quick draw and no tab index step.
    updatePropertiesFromShape(dynamic_cast<const events::ShapeEvent*>(&event));
}

void ShapeViewBasic::onInteractionEvent(platform::core::Event& event)
{
    onInteractionUpdated(dynamic_cast<const events::InteractionEvent*>(&event));
}

void ShapeViewBasic::updatePropertiesFromShape(const events::ShapeEvent* event)
{
    auto current = shape();
    if (!current)
        return;
    setAlpha(current->opacity());
    applyEffects();
    onInteractionUpdated(nullptr);
    // An event marked for the tab index ends here, so it causes no redraw even when it also asks
    // for a quick draw.
    if (event && event->shouldUpdateTabIndex) {
        setTabIndex(current->tabIndex());
        return;
    }
    // shared_from_this needs a view already owned by a shared_ptr, so a shape can't be set from a
    // constructor. The enclosing component decides whether a later draw is allowed.
    redrawOnce(shared_from_this(), *current, event && event->quickDraw, getUIComponentParent() != nullptr,
        [](platform::display::DisplayObject& view) { static_cast<ShapeViewBasic&>(view).draw(); });
}

void ShapeViewBasic::redrawOnce(const std::shared_ptr<platform::display::DisplayObject>& view, data::IShape& shape,
    bool quickDraw, bool canDefer, const std::function<void(platform::display::DisplayObject&)>& draw)
{
    // In a burst of three ordinary updates the first one marks the flag and schedules a draw,
    // while the second and third return here.
    if (shape.shouldRedraw() && !quickDraw)
        return;  // a redraw is pending; a quick draw still draws at once
    // Without a way to draw later the view marks nothing pending: a later quick draw still draws.
    if (!quickDraw && !canDefer)
        return;
    // With views A and B on one shape and B the last target, A finds the flag clear and schedules
    // its draw, then B marks the flag and schedules its own. If A marked it, B would return above
    // and stay undrawn.
    if (auto* geometry = dynamic_cast<platform::vector::Geometry*>(&shape); geometry && geometry->isLastGraphicsTarget(view.get()))
        shape.setShouldRedraw(true);
    if (quickDraw) {
        draw(*view);
        return;
    }
    // The queued call holds the view weakly: it does not keep a discarded view alive, and a view
    // gone by then is skipped.
    std::weak_ptr<platform::display::DisplayObject> weak = view;
    platform::runtime::Scheduler::callLater([weak, draw] {
        if (auto alive = weak.lock())
            draw(*alive);
    });
}

ShapeViewBasic::Filters ShapeViewBasic::effectFilters(const data::IShape& shape)
{
    Filters filters;
    // Effects 2, 9, 4 give a shadow followed by a glow; 9 matches no case and adds nothing.
    for (int32_t code : shape.effects())
        for (auto& filter : filterOf(code))
            filters.push_back(std::move(filter));
    if (auto comment = shape.comment())
        for (const auto& filter : comment->highlightFilter())
            if (filter)
                filters.push_back(filter);
    return filters;
}

void ShapeViewBasic::applyEffects()
{
    auto current = shape();
    Filters filters = current ? effectFilters(*current) : Filters{};
    // Keeps the full list, while the view itself gets what applyConstraintOnEffects lets through.
    // It is a copy because the next line moves the original away.
    m_filters = filters;
    setFilters(applyConstraintOnEffects(std::move(filters)));
}

void ShapeViewBasic::onInteractionUpdated(const events::InteractionEvent*)
{
    if (auto current = shape())
        showDecorator(*this, m_decorator, *current);
}

void ShapeViewBasic::showDecorator(platform::display::DisplayObjectContainer& view,
    std::shared_ptr<platform::display::DisplayObject>& shown, const data::IShape& shape)
{
    if (auto decorator = shape.shapeDecorator()) {
        auto sprite = decorator->sprite();
        // A sprite already in this view keeps its place and is only updated. `shown` is the
        // caller's record of the child it added last, and its parent is tested before removal
        // because the sprite may have moved to another container since.
        if (sprite && sprite->parent() != &view) {
            if (shown && shown->parent() == &view)
                view.removeChild(shown);
            shown = sprite;
            view.addChild(sprite);
        }
        decorator->update();
    } else if (shown) {
        if (shown->parent() == &view)
            view.removeChild(shown);
        shown.reset();
    }
}

void ShapeViewBasic::drawFocus(bool isFocused)
{
    auto* component = getUIComponentParent();
    FocusManager* manager = component ? FocusManager::getFocusManager(component) : nullptr;
    if (!manager)
        return;
    auto& layer = manager->focusLayer();
    const double color = focusStyle(*component, FocusManager::FOCUS_COLOR_STYLE, DEFAULT_FOCUS_COLOR);
    const double thickness = focusStyle(*component, FocusManager::FOCUS_THICKNESS_STYLE, DEFAULT_FOCUS_THICKNESS);
    const double alpha = focusStyle(*component, FocusManager::FOCUS_ALPHA_STYLE, DEFAULT_FOCUS_ALPHA);
    // Clearing needs neither a shape nor ownership of the layer, so it comes before both steps.
    if (!isFocused) {
        layer->graphics().clear();
        return;
    }
    auto owner = std::static_pointer_cast<platform::display::DisplayObjectContainer>(component->shared_from_this());
    // The manager has a single focus layer, which must sit in this view's component before the
    // frame is drawn in that component.
    if (layer->parent() != component)
        manager->setFocusLayerOwner(owner);
    auto current = shape();
    if (!current)
        return;
    const Rectangle bounds = current->bounds();
    double weight = 0;
    if (auto geometry = asGeometry(current); geometry && geometry->stroke())
        weight = geometry->stroke()->weight();
    // A weight that is not a number would spread into all four values of the frame.
    if (std::isnan(weight))
        weight = 0;
    auto& graphics = layer->graphics();
    graphics.clear();
    graphics.lineStyle(thickness, static_cast<uint32_t>(color), alpha);
    // Half the stroke lies outside the bounds, and the frame goes one thickness beyond that.
    // Bounds at 10, 10 of 100 by 50 with a stroke of 4 and a thickness of 2 give a frame at 6, 6
    // of 108 by 58.
    graphics.drawRect(bounds.x - weight / 2 - thickness, bounds.y - weight / 2 - thickness,
        bounds.width + weight + 2 * thickness, bounds.height + weight + 2 * thickness);
}

void ShapeViewBasic::setFocus()
{
    auto self = std::static_pointer_cast<InteractiveObject>(shared_from_this());
    if (auto* stage = this->stage()) {
        if (!platform::runtime::Scheduler::isRunningDeferred()) {
            stage->setFocus(self);
            // Empties the slot so that an older waiting request can't take the focus back later.
            FocusManager::setPendingFocus(nullptr);
            return;
        }
        FocusManager::setPendingFocus(self);
        platform::runtime::Scheduler::callNextFrame(focusPending);
        return;
    }
    FocusManager::setPendingFocus(self);
    platform::runtime::Scheduler::callLater(focusPending);
}

void ShapeViewBasic::focusInHandler(platform::core::Event& event)
{
    // A focus event from a child can pass through this view too; only the view's own focus draws
    // the frame.
    if (event.target() == this)
        drawFocus(true);
}

void ShapeViewBasic::focusOutHandler(platform::core::Event&)
{
    drawFocus(false);
}

ShapeViewBasic::Rectangle ShapeViewBasic::getBounds(const platform::display::DisplayObject*) const
{
    // Starting from none keeps the origin out of the result: shapes spanning x 10 to 30 and 50 to
    // 60 give 10 to 60, not 0 to 60.
    std::optional<Rectangle> out;
    for (const auto& item : geometry()) {
        const auto* geometryItem = std::get_if<std::shared_ptr<platform::vector::Geometry>>(&item);
        auto shapeItem = geometryItem ? std::dynamic_pointer_cast<data::IShape>(*geometryItem) : nullptr;
        if (!shapeItem)
            continue;
        const Rectangle bounds = shapeItem->bounds();
        out = out ? out->unionWith(bounds) : bounds;
    }
    return out ? *out : Rectangle(0, 0, 0, 0);
}

platform::ui::UIComponent* ShapeViewBasic::getUIComponentParent() const
{
    return componentAbove(*this);
}

platform::ui::UIComponent* ShapeViewBasic::componentAbove(const platform::display::DisplayObject& object)
{
    // The walk begins at the parent, so an object that is itself a component is not its own
    // answer.
    for (auto* up = object.parent(); up; up = up->parent())
        if (auto* component = dynamic_cast<platform::ui::UIComponent*>(up))
            return component;
    return nullptr;
}

int32_t ShapeViewBasic::Z() const
{
    auto current = shape();
    return current ? current->Z() : 0;
}

void ShapeViewBasic::setX(double value)
{
    GeometryGroup::setX(std::isnan(value) ? 0 : value);
}

void ShapeViewBasic::setY(double value)
{
    GeometryGroup::setY(std::isnan(value) ? 0 : value);
}

void ShapeViewBasic::setVisible(bool value)
{
    const bool old = visible();
    if (value == old)
        return;
    auto current = shape();
    auto comment = current ? current->comment() : nullptr;
    const bool shown = value && (!comment || comment->visible());
    GeometryGroup::setVisible(shown);
    // The event carries the state that took effect, which can differ from the request: asking to
    // show a view with a hidden comment reports false.
    if (hasEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, "visible", old, shown));
}

}  // namespace riaFramework::views::shapes
