/*
 * Declares what timelines and their users need from an animation: who starts it, which shape it
 * moves, by which kind, and when.
 */
#pragma once

#include "riaFramework/common/gui/controls/animation/data/IAnimationModel.h"
#include "riaFramework/common/gui/controls/animation/data/ITrigger.h"

#include <cstdint>
#include <memory>
#include <string>

namespace riaFramework::data {
class IShape;
}

namespace applications::common::gui::controls::animation::data {

// One enter or exit animation of one shape.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    virtual const std::string& uid() const = 0;
    virtual void setUid(std::string value) = 0;
    virtual const TriggerPtr& trigger() const = 0;
    virtual void setTrigger(TriggerPtr trigger) = 0;
    // The target has no setter here; through this interface only targetUID can be written.
    virtual const std::shared_ptr<riaFramework::data::IShape>& target() const = 0;
    virtual const std::string& mode() const = 0;
    virtual uint32_t duration() const = 0;
    virtual void setDuration(uint32_t value) = 0;
    // Signed, unlike duration(). Adding the two directly converts the delay to unsigned, so -5 + 3
    // would give 4294967294; widen both to a signed 64-bit type first.
    virtual int32_t delay() const = 0;
    virtual void setDelay(int32_t value) = 0;
    virtual const IAnimationModelPtr& model() const = 0;
    virtual void setModel(IAnimationModelPtr value) = 0;
    virtual bool active() const = 0;
    virtual void setActive(bool value) = 0;
    virtual const std::string& targetUID() const = 0;
    virtual void setTargetUID(std::string value) = 0;
    virtual bool isSequencial() const = 0;
    virtual void setIsSequencial(bool value) = 0;
};

using IAnimationPtr = std::shared_ptr<IAnimation>;

}  // namespace applications::common::gui::controls::animation::data
