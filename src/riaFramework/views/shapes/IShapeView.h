#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/ui/IFocusManagerComponent.h"

#include <memory>

namespace riaFramework::data {
class IShape;
}

namespace riaFramework::views::shapes {

// The view of one shape: a display object that can take the keyboard focus. Its graphic side (position,
// size, name, parent, listeners, alpha, filters, visibility, tab index) is that of the display object that
// implements it. The focus members answer as for a view that never takes the focus until a view class says
// otherwise.
class IShapeView : public virtual platform::ui::IFocusManagerComponent {
public:
    ~IShapeView() override = default;

    virtual std::shared_ptr<data::IShape> shape() const = 0;
    virtual void setShape(std::shared_ptr<data::IShape> value) = 0;

    // The display object that implements the view; null only for an object that is none.
    platform::display::DisplayObject* displayObject() { return dynamic_cast<platform::display::DisplayObject*>(this); }
    const platform::display::DisplayObject* displayObject() const
    {
        return dynamic_cast<const platform::display::DisplayObject*>(this);
    }

    bool focusEnabled() const override { return false; }
    void setFocusEnabled(bool) override {}
    bool hasFocusableChildren() const override { return false; }
    void setHasFocusableChildren(bool) override {}
    bool tabFocusEnabled() const override { return false; }
    void setTabFocusEnabled(bool) override {}
    bool mouseFocusEnabled() const override { return false; }
    void setFocus() override {}
    void drawFocus(bool) override {}
};

}  // namespace riaFramework::views::shapes
