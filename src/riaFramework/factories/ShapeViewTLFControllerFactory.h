#pragma once

#include <memory>

namespace riaFramework::controllers {
class IShapeViewTLFController;
}
namespace riaFramework::views::shapes {
class ShapeViewTLFEditor;
}

namespace riaFramework::factories {

// Makes the text controllers of flow-text box views; a host that needs another controller installs a
// subclass before any box view is built.
class ShapeViewTLFControllerFactory {
public:
    virtual ~ShapeViewTLFControllerFactory() = default;

    static ShapeViewTLFControllerFactory& instance();
    // Null puts the plain factory back.
    static void setInstance(std::shared_ptr<ShapeViewTLFControllerFactory> factory);

    // A new flow-text controller of the view.
    virtual std::shared_ptr<controllers::IShapeViewTLFController> createController(views::shapes::ShapeViewTLFEditor& view);
};

}  // namespace riaFramework::factories
