#include "foundation/utils/timer/TimerData.h"

#include "platform/core/Reflection.h"

namespace foundation::utils::timer {

using platform::core::Variant;

TimerData::TimerData(CallFunction callFunction, Variant callClass, std::vector<Variant> callParams, Variant object,
    std::string property, Variant propertyValue, EndFunction endFunction)
    : callFunction(std::move(callFunction))
    , callClass(std::move(callClass))
    , callParams(std::move(callParams))
    , object(std::move(object))
    , property(std::move(property))
    , propertyValue(std::move(propertyValue))
    , endFunction(std::move(endFunction))
{
}

bool TimerData::isValid() const
{
    return Variant::looseEquals(platform::core::Reflection::getProperty(object, property), propertyValue);
}

void TimerData::call() const
{
    if (callFunction && *callFunction)
        (*callFunction)(callClass, callParams);
}

bool TimerData::equals(const TimerData& other) const
{
    if (callFunction != other.callFunction || !Variant::strictEquals(callClass, other.callClass)
        || !Variant::strictEquals(object, other.object) || property != other.property
        || !Variant::strictEquals(propertyValue, other.propertyValue)
        || callParams.size() != other.callParams.size())
        return false;
    for (std::size_t i = 0; i < callParams.size(); ++i)
        if (!Variant::looseEquals(callParams[i], other.callParams[i]))
            return false;
    return true;
}

}  // namespace foundation::utils::timer
