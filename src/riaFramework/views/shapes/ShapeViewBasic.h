#pragma once

#include "platform/display/filters/BitmapFilter.h"
#include "platform/display/geom/Rectangle.h"
#include "platform/vector/GeometryGroup.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::ui {
class UIComponent;
}
namespace riaFramework::events {
class InteractionEvent;
class ShapeEvent;
}

namespace riaFramework::views::shapes {

// The view of one shape and the base of the shape views: a geometry group whose first item is the shape,
// which draws itself into it. On every "shapeUpdated" the view copies the shape's opacity, turns its effect
// codes into filters, shows its interaction decorator and redraws: at once for a quick draw, otherwise once
// per burst on the next deferred-call pass. It draws a focus frame round the shape while it has the focus.
class ShapeViewBasic : public platform::vector::GeometryGroup, public virtual IShapeView {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::ShapeViewBasic", platform::vector::GeometryGroup)
public:
    using Filters = std::vector<std::shared_ptr<platform::display::filters::BitmapFilter>>;
    using Rectangle = platform::display::geom::Rectangle;

    static constexpr uint32_t DEFAULT_FOCUS_COLOR = 0x232632;
    static constexpr double DEFAULT_FOCUS_THICKNESS = 2;
    static constexpr double DEFAULT_FOCUS_ALPHA = 0.4;

    ShapeViewBasic();
    ~ShapeViewBasic() override;

    // Geometry item 0; none when the list is empty.
    std::shared_ptr<data::IShape> shape() const override;
    // Moves the listeners to the new shape, replaces it in the geometry list, updates from it and hands it
    // the view's transform.
    void setShape(std::shared_ptr<data::IShape> value) override;

    bool focusEnabled() const override { return m_focusEnabled; }
    void setFocusEnabled(bool value) override { m_focusEnabled = value; }
    bool hasFocusableChildren() const override { return m_hasFocusableChildren; }
    void setHasFocusableChildren(bool value) override { m_hasFocusableChildren = value; }
    bool tabFocusEnabled() const override { return m_tabFocusEnabled; }
    void setTabFocusEnabled(bool value) override { m_tabFocusEnabled = value; }
    // A press never moves the focus to the view.
    bool mouseFocusEnabled() const override { return false; }
    // At once when the view is on a stage and no deferred calls run; on the next frame while they run; off
    // the stage on the next deferred-call pass. A later request of another view wins.
    void setFocus() override;
    // Draws (or clears) the frame in the focus layer of the enclosing component's focus manager.
    void drawFocus(bool isFocused) override;

    // The union of the bounds of the shapes among the geometry items, in the shapes' own coordinates;
    // `targetSpace` is not used. An empty rectangle at 0, 0 without a shape.
    Rectangle getBounds(const platform::display::DisplayObject* targetSpace = nullptr) const;
    // The nearest display ancestor that is a toolkit component.
    platform::ui::UIComponent* getUIComponentParent() const;
    int32_t Z() const;
    // A value that is not a number places the view at 0 on that axis.
    void setX(double value);
    void setY(double value);
    // Shown only while the shape carries no hidden comment; a change is announced as "propertyChange".
    void setVisible(bool value);
    std::string toString() const { return name(); }

    // What every shape view does on an update, shared with the geometry views.
    // The effect filters of the shape in order (codes without a filter add none), then its comment's highlight.
    static Filters effectFilters(const data::IShape& shape);
    // Shows the shape's decorator as the topmost child of `view` and updates it; drops the one `shown` when the
    // shape has none.
    static void showDecorator(platform::display::DisplayObjectContainer& view,
        std::shared_ptr<platform::display::DisplayObject>& shown, const data::IShape& shape);
    // Nothing while the shape's redraw is pending. Otherwise draws now for a quick draw, or on the next
    // deferred-call pass when `canDefer`, marking the redraw pending when `view` is the shape's last target.
    static void redrawOnce(const std::shared_ptr<platform::display::DisplayObject>& view, data::IShape& shape,
        bool quickDraw, bool canDefer, const std::function<void(platform::display::DisplayObject&)>& draw);
    // The nearest display ancestor of `object` that is a toolkit component.
    static platform::ui::UIComponent* componentAbove(const platform::display::DisplayObject& object);

protected:
    // The handler of "shapeUpdated"; `event` may be none.
    virtual void updatePropertiesFromShape(const events::ShapeEvent* event);
    virtual void applyEffects();
    // The filters the view puts on itself.
    virtual Filters applyConstraintOnEffects(Filters filters) { return filters; }
    // The handler of "interactionUpdated"; `event` may be none.
    virtual void onInteractionUpdated(const events::InteractionEvent* event);
    virtual void focusInHandler(platform::core::Event& event);
    virtual void focusOutHandler(platform::core::Event& event);

    // Adds the shape's listeners on `shape`, or removes them.
    void listenTo(const std::shared_ptr<data::IShape>& shape, bool listen);

    Filters m_filters;
    std::shared_ptr<platform::display::DisplayObject> m_decorator;

private:
    void onShapeUpdated(platform::core::Event& event);
    void onInteractionEvent(platform::core::Event& event);

    bool m_focusEnabled = false;
    bool m_hasFocusableChildren = false;
    bool m_tabFocusEnabled = false;
};

}  // namespace riaFramework::views::shapes
