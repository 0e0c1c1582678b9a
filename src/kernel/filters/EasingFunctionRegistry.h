#pragma once

#include <functional>
#include <string>

namespace kernel::filters {

// The easing curves of timed filters by name. Each takes elapsed time, start value, change and duration,
// and continues past the duration.
class EasingFunctionRegistry {
public:
    using Function = double (*)(double t, double b, double c, double d);

    static inline const std::string LINEAR_EASE_NONE = "linear.easeNone";
    static inline const std::string LINEAR_EASE_IN = "linear.easeIn";
    static inline const std::string LINEAR_EASE_OUT = "linear.easeOut";
    static inline const std::string LINEAR_EASE_IN_OUT = "linear.easeInOut";
    static inline const std::string QUINTIC_EASE_IN = "quintic.easeIn";
    static inline const std::string QUINTIC_EASE_OUT = "quintic.easeOut";
    static inline const std::string QUINTIC_EASE_IN_OUT = "quintic.easeInOut";

    // Null for a name outside the seven.
    static Function getFunction(const std::string& name);

    static double easeNone(double t, double b, double c, double d);
    static double quintincEaseIn(double t, double b, double c, double d);
    static double quintincEaseOut(double t, double b, double c, double d);
    static double quintincEaseInOut(double t, double b, double c, double d);
};

}  // namespace kernel::filters
