#pragma once

#include <memory>

namespace applications::common::gui::controls::slideContainer {
class ISlidesController;
}

namespace riaFramework::factories {

// The editor side of a framework factory: the controllers of the slide and theme containers a host sets.
class IEditorFrameworkFactory {
public:
    using ISlidesController = applications::common::gui::controls::slideContainer::ISlidesController;

    virtual ~IEditorFrameworkFactory() = default;

    virtual std::shared_ptr<ISlidesController> slidesController() const = 0;
    virtual void setSlidesController(const std::shared_ptr<ISlidesController>& value) = 0;
    virtual std::shared_ptr<ISlidesController> themesController() const = 0;
    virtual void setThemesController(const std::shared_ptr<ISlidesController>& value) = 0;
};

}  // namespace riaFramework::factories
