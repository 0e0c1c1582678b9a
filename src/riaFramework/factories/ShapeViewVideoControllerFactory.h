#pragma once

#include <memory>

namespace riaFramework::controllers {
class IShapeViewVideoController;
}
namespace riaFramework::views::shapes {
class ShapeViewVideo;
}

namespace riaFramework::factories {

// Makes the stream controllers of video views; a variant of the system installs its own.
class ShapeViewVideoControllerFactory {
public:
    virtual ~ShapeViewVideoControllerFactory() = default;

    static ShapeViewVideoControllerFactory& instance();
    // Null puts the built-in factory back.
    static void setInstance(std::shared_ptr<ShapeViewVideoControllerFactory> factory);

    // A new ShapeViewVideoController for the view.
    virtual std::shared_ptr<controllers::IShapeViewVideoController> createController(views::shapes::ShapeViewVideo& view);
};

}  // namespace riaFramework::factories
