#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace foundation::utils::timer {

// One watch of TimerManager: what to call at each tick, and which property of which object must hold
// which value for the watch to end.
class TimerData {
    PLATFORM_CLASS_NAME("foundation.utils.timer::TimerData")
public:
    // Called with the receiver as its target and the parameters in order. Records compare functions by
    // identity: keep one function object and pass it again to restart a watch.
    using Function = std::function<void(const platform::core::Variant& target,
        const std::vector<platform::core::Variant>& params)>;
    using CallFunction = std::shared_ptr<const Function>;
    using EndFunction = std::function<void(bool valid)>;

    static CallFunction function(Function body) { return std::make_shared<const Function>(std::move(body)); }

    TimerData() = default;
    // An empty parameter list stands for an absent one.
    TimerData(CallFunction callFunction, platform::core::Variant callClass, std::vector<platform::core::Variant> callParams,
        platform::core::Variant object, std::string property, platform::core::Variant propertyValue,
        EndFunction endFunction = {});

    CallFunction callFunction;
    platform::core::Variant callClass;
    std::vector<platform::core::Variant> callParams;
    platform::core::Variant object;
    std::string property;
    platform::core::Variant propertyValue;
    EndFunction endFunction;

    // The watched property, read by name (an object field or a reflected property), loosely equals the
    // expected value.
    bool isValid() const;
    void call() const;
    // Same function, receiver, object, property and expected value, and pairwise equal parameters; the end
    // function is not compared.
    bool equals(const TimerData& other) const;
};

}  // namespace foundation::utils::timer
