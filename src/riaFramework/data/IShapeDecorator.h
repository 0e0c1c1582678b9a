#pragma once

#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}

namespace riaFramework::data {

// The overlay that shows a quiz interaction on its shape; the shape views add its sprite.
class IShapeDecorator {
public:
    virtual ~IShapeDecorator() = default;

    virtual std::shared_ptr<platform::display::DisplayObject> sprite() const = 0;
    virtual std::string state() const = 0;
    virtual void update() = 0;
};

}  // namespace riaFramework::data
