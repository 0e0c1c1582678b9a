#pragma once

#include <memory>

namespace riaFramework::factories {
class FrameworkFactory;
}

namespace applications::common::gui::controls::slideContainer {

class ISlideGroup;

// The controller of a slide container; an implementation is also an event dispatcher.
class ISlidesController {
public:
    virtual ~ISlidesController() = default;

    virtual void setEnableSlideListeners(bool enable) = 0;
    virtual std::shared_ptr<riaFramework::factories::FrameworkFactory> factory() const = 0;
    virtual void setFactory(const std::shared_ptr<riaFramework::factories::FrameworkFactory>& factory) = 0;
    // The root of the tree of slide groups.
    virtual std::shared_ptr<ISlideGroup> rootGroup() const = 0;
};

}  // namespace applications::common::gui::controls::slideContainer
