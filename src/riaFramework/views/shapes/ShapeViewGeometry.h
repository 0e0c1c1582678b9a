#pragma once

#include "platform/display/filters/BitmapFilter.h"
#include "platform/vector/GeometryGroup.h"
#include "riaFramework/views/shapes/GraphicView.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace riaFramework::events {
class InteractionEvent;
class ShapeEvent;
}

namespace riaFramework::views::shapes {

// A toolkit component with a list of geometry items and the shape-view behaviour of the base view: opacity,
// effect filters, decorator and one redraw per burst of updates. Used through the group view; its own shape is
// empty. Being a component, it is the enclosing component of the views inside it.
class ShapeViewGeometry : public GraphicView, public virtual IShapeViewGeometry {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewGeometry", GraphicView)
public:
    using Item = platform::vector::GeometryGroup::Item;
    using Filters = std::vector<std::shared_ptr<platform::display::filters::BitmapFilter>>;

    ShapeViewGeometry() = default;
    ~ShapeViewGeometry() override;

    const std::vector<Item>& geometry() const { return m_geometry; }
    // Replaces the items; those that are display objects become children of the view. Redraws while events are
    // enabled.
    void setGeometry(std::vector<Item> items);

    // Reads none, ignores writes.
    std::shared_ptr<data::IShape> shape() const override { return nullptr; }
    void setShape(std::shared_ptr<data::IShape>) override {}

    // The own background, then every item: display objects into their own surfaces, geometries into the
    // view's; the arguments are not used. Nothing without a display parent.
    void draw(const std::optional<Rectangle>& rect = std::nullopt) override;

    int32_t Z() const;
    // A value that is not a number places the view at 0 on that axis.
    void setX(double value);
    void setY(double value);
    std::string toString() const { return name(); }

protected:
    // Runs first in every update; nothing here.
    virtual void updateContent(const events::ShapeEvent* event) {}
    // Content hook, opacity, effects, decorator, then the tab-index shortcut or one redraw per burst.
    void _updatePropertiesFromShape(const events::ShapeEvent* event, bool content = true, bool decorator = true);
    virtual void updatePropertiesFromShape(const events::ShapeEvent* event);
    virtual void onInteractionUpdated(const events::InteractionEvent* event);
    // The effect filters go on the view unchanged.
    virtual void applyEffects();

    // Moves the update listeners from `from` to `to`.
    void moveShapeListeners(const std::shared_ptr<data::IShape>& from, const std::shared_ptr<data::IShape>& to);

    Filters m_filters;
    std::shared_ptr<platform::display::DisplayObject> m_decorator;

private:
    void onShapeUpdated(platform::core::Event& event);
    void onInteractionEvent(platform::core::Event& event);

    std::vector<Item> m_geometry;
    std::weak_ptr<data::IShape> m_listened;
};

}  // namespace riaFramework::views::shapes
