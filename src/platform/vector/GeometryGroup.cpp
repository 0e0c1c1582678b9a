/*
 * Keeps two things in step with the item list: a property-change listener on each non-null
 * geometry, and the group's children for the display objects. The methods that change the list do
 * this through attach() and detach(), and none of them calls draw() itself. An announced change
 * reaches onItemChange(), which draws at once or, during a drawing, asks for another pass.
 */
#include "platform/vector/GeometryGroup.h"

#include "platform/core/PropertyChangeEvent.h"

#include <algorithm>

namespace platform::vector {

// Geometries are shared and may outlive the group, so the listeners that point at it have to go
// with it.
GeometryGroup::~GeometryGroup()
{
    for (const auto& item : m_items)
        if (const auto* geometry = std::get_if<std::shared_ptr<Geometry>>(&item); geometry && *geometry)
            (*geometry)->removeEventListener(core::PropertyChangeEvent::PROPERTY_CHANGE, this, &GeometryGroup::onItemChange);
}

void GeometryGroup::setGeometry(std::vector<Item> items)
{
    for (const auto& item : m_items)
        detach(item);
    m_items = std::move(items);
    for (const auto& item : m_items)
        attach(item);
}

void GeometryGroup::addGeometry(Item item)
{
    addGeometryAt(std::move(item), m_items.size());
}

void GeometryGroup::addGeometryAt(Item item, std::size_t index)
{
    // An index past the end appends: with 3 items, 9 becomes 3.
    index = std::min(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), item);
    attach(item);
    // Display items keep the list's order among the group's children.
    if (const auto* object = std::get_if<std::shared_ptr<display::DisplayObject>>(&item); object && *object) {
        // The new child goes right above the highest child among the items before it: inserted
        // between S1 (child 0) and S2 (child 1), it gets 1. The cap keeps the index in range when
        // the same object is already listed earlier.
        int below = 0;
        for (std::size_t i = 0; i < index; ++i)
            if (const auto* other = std::get_if<std::shared_ptr<display::DisplayObject>>(&m_items[i]);
                other && *other && (*other)->parent() == this)
                below = std::max(below, getChildIndex(other->get()) + 1);
        setChildIndex(object->get(), std::min(below, numChildren() - 1));
    }
}

bool GeometryGroup::removeGeometry(const Item& item)
{
    auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found == m_items.end())
        return false;
    m_items.erase(found);
    detach(item);
    return true;
}

void GeometryGroup::attach(const Item& item)
{
    if (const auto* geometry = std::get_if<std::shared_ptr<Geometry>>(&item)) {
        if (*geometry)
            (*geometry)->addEventListener(core::PropertyChangeEvent::PROPERTY_CHANGE, this, &GeometryGroup::onItemChange);
    } else if (const auto& object = std::get<std::shared_ptr<display::DisplayObject>>(item)) {
        addChild(object);
    }
}

void GeometryGroup::detach(const Item& item)
{
    if (const auto* geometry = std::get_if<std::shared_ptr<Geometry>>(&item)) {
        if (*geometry)
            (*geometry)->removeEventListener(
                core::PropertyChangeEvent::PROPERTY_CHANGE, this, &GeometryGroup::onItemChange);
    } else if (const auto& object = std::get<std::shared_ptr<display::DisplayObject>>(item)) {
        // An object that has since moved to another parent stays there.
        if (object->parent() == this)
            removeChild(object);
    }
}

void GeometryGroup::draw()
{
    if (!parent() || m_drawing)
        return;
    m_drawing = true;
    // Two passes at most, so that an item announcing a change on every draw cannot keep this
    // going; a change during the second pass causes no third.
    for (int pass = 0; pass < 2; ++pass) {
        m_changedWhileDrawing = false;
        graphics().clear();
        const auto items = m_items;  // an item may change the list while it draws
        for (const auto& item : items) {
            if (const auto* geometry = std::get_if<std::shared_ptr<Geometry>>(&item)) {
                if (!*geometry)
                    continue;
                (*geometry)->preDraw();
                (*geometry)->draw(graphics());
            } else if (auto group = std::dynamic_pointer_cast<GeometryGroup>(std::get<1>(item))) {
                group->draw();
            }
        }
        if (!m_changedWhileDrawing)
            break;
    }
    m_drawing = false;
}

void GeometryGroup::onItemChange(core::Event&)
{
    // draw() returns at once while a drawing runs, so the change is only noted here for its pass
    // loop.
    if (m_drawing)
        m_changedWhileDrawing = true;
    else
        draw();
}

}  // namespace platform::vector
