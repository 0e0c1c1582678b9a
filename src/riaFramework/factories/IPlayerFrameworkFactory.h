/*
 * Abstract contract through which a player host hands over its slides controller and reads it
 * back; unlike the editor's interface it has no themes controller and declares the setter first.
 */
#pragma once

#include <memory>

namespace applications::common::gui::controls::slideContainer {
class ISlidesController;
}

namespace riaFramework::factories {

// The player side of the framework factory.
class IPlayerFrameworkFactory {
public:
    using ISlidesController = applications::common::gui::controls::slideContainer::ISlidesController;

    virtual ~IPlayerFrameworkFactory() = default;

    virtual void setSlidesController(const std::shared_ptr<ISlidesController>& controller) = 0;
    virtual std::shared_ptr<ISlidesController> slidesController() const = 0;
};

}  // namespace riaFramework::factories
