#pragma once

#include "platform/display/Sprite.h"
#include "platform/vector/Geometry.h"

#include <memory>
#include <variant>
#include <vector>

namespace platform::vector {

// A display object that draws an ordered list of geometry items into its own surface. An item that is
// a display object is a child of the group and draws itself. The group draws again whenever one of its
// geometries announces a property change.
class GeometryGroup : public display::Sprite {
    PLATFORM_CLASS_NAME("platform.vector::GeometryGroup", display::Sprite)
public:
    using Item = std::variant<std::shared_ptr<Geometry>, std::shared_ptr<display::DisplayObject>>;

    GeometryGroup() = default;
    ~GeometryGroup() override;

    const std::vector<Item>& geometry() const { return m_items; }
    // Replaces the items; the display objects among them become the group's children in list order.
    void setGeometry(std::vector<Item> items);
    void addGeometry(Item item);
    void addGeometryAt(Item item, std::size_t index);
    // False when the item is not in the list.
    bool removeGeometry(const Item& item);

    // With a display parent: clears the surface, lets every geometry draw into it (preDraw, then draw
    // with its own bounds) and every item that is a group draw itself. Without one: nothing. A change
    // announced while it draws (by an item's preDraw, say) makes it draw once more afterwards.
    virtual void draw();

private:
    void attach(const Item& item);
    void detach(const Item& item);
    void onItemChange(core::Event& event);

    std::vector<Item> m_items;
    bool m_drawing = false;
    bool m_changedWhileDrawing = false;
};

}  // namespace platform::vector
