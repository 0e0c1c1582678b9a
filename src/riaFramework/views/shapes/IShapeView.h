#pragma once

#include <memory>

namespace riaFramework::data {
class IShape;
}

namespace riaFramework::views::shapes {

// The view of one shape: a display object that can take the keyboard focus. Its display side (parent, filters,
// alpha, visibility) is that of the display object that implements it.
class IShapeView {
public:
    virtual ~IShapeView() = default;

    virtual std::shared_ptr<data::IShape> shape() const = 0;
    virtual void setShape(std::shared_ptr<data::IShape> value) = 0;
};

}  // namespace riaFramework::views::shapes
