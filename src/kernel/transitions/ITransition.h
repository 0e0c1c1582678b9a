#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace kernel::transitions {

// One transition effect drawn between an outgoing (left) and an incoming (right) display object.
class ITransition {
public:
    virtual ~ITransition() = default;

    // Progress 0 shows only the left object, 1 only the right one.
    virtual void applyTransition(const std::shared_ptr<platform::display::DisplayObject>& left,
        const std::shared_ptr<platform::display::DisplayObject>& right, double progress) = 0;
    virtual void removeTransition(const std::shared_ptr<platform::display::DisplayObject>& left,
        const std::shared_ptr<platform::display::DisplayObject>& right) = 0;
    virtual bool isApplied() const = 0;
};

}  // namespace kernel::transitions
