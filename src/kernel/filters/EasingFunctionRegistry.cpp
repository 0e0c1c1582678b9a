#include "kernel/filters/EasingFunctionRegistry.h"

#include <cmath>

namespace kernel::filters {

EasingFunctionRegistry::Function EasingFunctionRegistry::getFunction(const std::string& name)
{
    if (name == LINEAR_EASE_NONE || name == LINEAR_EASE_IN || name == LINEAR_EASE_OUT || name == LINEAR_EASE_IN_OUT)
        return &easeNone;
    if (name == QUINTIC_EASE_IN)
        return &quintincEaseIn;
    if (name == QUINTIC_EASE_OUT)
        return &quintincEaseOut;
    if (name == QUINTIC_EASE_IN_OUT)
        return &quintincEaseInOut;
    return nullptr;
}

double EasingFunctionRegistry::easeNone(double t, double b, double c, double d)
{
    return b + c * t / d;
}

double EasingFunctionRegistry::quintincEaseIn(double t, double b, double c, double d)
{
    return b + c * std::pow(t / d, 5);
}

double EasingFunctionRegistry::quintincEaseOut(double t, double b, double c, double d)
{
    return b + c * (std::pow(t / d - 1, 5) + 1);
}

double EasingFunctionRegistry::quintincEaseInOut(double t, double b, double c, double d)
{
    const double u = t / (d / 2);
    if (u < 1)
        return b + c / 2 * std::pow(u, 5);
    return b + c / 2 * (std::pow(u - 2, 5) + 2);
}

}  // namespace kernel::filters
