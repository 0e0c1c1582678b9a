/*
 * Draws a list of geometry and display-object items and keeps the view in step with the shape it
 * listens to. A shape event passes through updatePropertiesFromShape to
 * _updatePropertiesFromShape, which applies opacity, filters and decorator and then asks
 * ShapeViewBasic for a redraw that ends in draw(). What the updates read comes from the virtual
 * shape(), which is null here, so they have an effect only in a subclass that returns a shape. The
 * listeners follow m_listened, a weak reference kept apart from shape().
 */
#include "riaFramework/views/shapes/ShapeViewGeometry.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"

#include <cmath>

namespace riaFramework::views::shapes {

ShapeViewGeometry::~ShapeViewGeometry()
{
    // The listeners are registered with a plain this pointer, so they must go before the view
    // does. shape() could not serve here: in a destructor the call no longer reaches a subclass.
    // If the shape is already gone, lock() gives null and nothing is done.
    moveShapeListeners(m_listened.lock(), nullptr);
}

void ShapeViewGeometry::setGeometry(std::vector<Item> items)
{
    // An item that has since moved to another parent is left there.
    for (const auto& item : m_geometry)
        if (const auto* object = std::get_if<std::shared_ptr<platform::display::DisplayObject>>(&item);
            object && *object && (*object)->parent() == this)
            removeChild(*object);
    m_geometry = std::move(items);
    for (const auto& item : m_geometry)
        if (const auto* object = std::get_if<std::shared_ptr<platform::display::DisplayObject>>(&item); object && *object)
            addChild(*object);
    // Comes last, when the new children are in place; draw() itself does nothing while the view
    // has no parent.
    if (enableEvents())
        draw();
}

void ShapeViewGeometry::draw(const std::optional<Rectangle>&)
{
    if (!parent())
        return;
    GraphicView::draw();
    for (const auto& item : m_geometry) {
        if (const auto* geometry = std::get_if<std::shared_ptr<platform::vector::Geometry>>(&item)) {
            if (!*geometry)
                continue;
            (*geometry)->draw(graphics());
            // A shape that draws nothing of its own (a group) ends its pending redraw here.
            if (auto shape = std::dynamic_pointer_cast<data::IShape>(*geometry))
                shape->setShouldRedraw(false);
        } else if (const auto& object = std::get<std::shared_ptr<platform::display::DisplayObject>>(item)) {
            // A display object that is neither kind is not drawn from here; it is just a child.
            if (auto* group = dynamic_cast<platform::vector::GeometryGroup*>(object.get()))
                group->draw();
            else if (auto* view = dynamic_cast<GraphicView*>(object.get()))
                view->draw();
        }
    }
    endDraw();
}

int32_t ShapeViewGeometry::Z() const
{
    auto current = shape();
    return current ? current->Z() : 0;
}

void ShapeViewGeometry::setX(double value)
{
    GraphicView::setX(std::isnan(value) ? 0 : value);
}

void ShapeViewGeometry::setY(double value)
{
    GraphicView::setY(std::isnan(value) ? 0 : value);
}

void ShapeViewGeometry::_updatePropertiesFromShape(const events::ShapeEvent* event, bool content, bool decorator)
{
    // The order matters for a tab-index event: content, opacity, effects and decorator are brought
    // up to date, then the return skips the redraw.
    auto current = shape();
    if (!current)
        return;
    if (content)
        updateContent(event);
    setAlpha(current->opacity());
    applyEffects();
    if (decorator)
        onInteractionUpdated(nullptr);
    if (event && event->shouldUpdateTabIndex) {
        setTabIndex(current->tabIndex());
        return;
    }
    // shared_from_this() needs a view already owned by a shared_ptr, so no update may run from a
    // constructor. The static_cast holds because the view handed over is this one.
    ShapeViewBasic::redrawOnce(shared_from_this(), *current, event && event->quickDraw,
        ShapeViewBasic::componentAbove(*this) != nullptr,
        [](platform::display::DisplayObject& view) { static_cast<ShapeViewGeometry&>(view).draw(); });
}

void ShapeViewGeometry::updatePropertiesFromShape(const events::ShapeEvent* event)
{
    _updatePropertiesFromShape(event, true, true);
}

void ShapeViewGeometry::onInteractionUpdated(const events::InteractionEvent*)
{
    if (auto current = shape())
        ShapeViewBasic::showDecorator(*this, m_decorator, *current);
}

void ShapeViewGeometry::applyEffects()
{
    auto current = shape();
    // Without a shape the list is empty, which clears filters set earlier.
    m_filters = current ? ShapeViewBasic::effectFilters(*current) : Filters{};
    setFilters(m_filters);
}

void ShapeViewGeometry::moveShapeListeners(const std::shared_ptr<data::IShape>& from, const std::shared_ptr<data::IShape>& to)
{
    // Removal comes before adding, so passing the same shape twice leaves one registration of each
    // handler. Either side may be null.
    if (from) {
        from->removeEventListener(events::ShapeEvent::SHAPE_UPDATED, this, &ShapeViewGeometry::onShapeUpdated);
        from->removeEventListener(
            events::InteractionEvent::INTERACTION_UPDATED, this, &ShapeViewGeometry::onInteractionEvent);
    }
    if (to) {
        to->addEventListener(events::ShapeEvent::SHAPE_UPDATED, this, &ShapeViewGeometry::onShapeUpdated);
        to->addEventListener(events::InteractionEvent::INTERACTION_UPDATED, this, &ShapeViewGeometry::onInteractionEvent);
    }
    m_listened = to;
}

void ShapeViewGeometry::onShapeUpdated(platform::core::Event& event)
{
    // An event of another class casts to null and is handled as a full update with a normal
    // redraw.
    updatePropertiesFromShape(dynamic_cast<const events::ShapeEvent*>(&event));
}

void ShapeViewGeometry::onInteractionEvent(platform::core::Event& event)
{
    onInteractionUpdated(dynamic_cast<const events::InteractionEvent*>(&event));
}

}  // namespace riaFramework::views::shapes
