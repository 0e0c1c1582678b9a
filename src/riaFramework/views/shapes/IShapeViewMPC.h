#pragma once

#include <memory>

namespace riaFramework::data {
class IShape;
}

namespace riaFramework::views::shapes {

// The view of a quiz shape with options.
class IShapeViewMPC {
public:
    virtual ~IShapeViewMPC() = default;

    virtual void forceUpdate() = 0;
    virtual void modifyOptionsSelection(bool value) = 0;
    virtual std::shared_ptr<data::IShape> shape() const = 0;
};

}  // namespace riaFramework::views::shapes
