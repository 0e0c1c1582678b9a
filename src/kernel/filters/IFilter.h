#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::display::filters {
class BitmapFilter;
}

namespace kernel::filters {

using DisplayFilters = std::vector<std::shared_ptr<platform::display::filters::BitmapFilter>>;

// A timed image filter of a clip: from `position` over `duration` ms its value moves from the start to
// the end value along a named easing curve.
class IFilter {
public:
    virtual ~IFilter() = default;

    virtual bool isTransition() const = 0;
    virtual std::string id() const = 0;
    virtual std::string description() const = 0;
    virtual double position() const = 0;
    virtual void setPosition(double value) = 0;
    virtual double duration() const = 0;
    virtual void setDuration(double value) = 0;
    virtual double startValue() const = 0;
    virtual void setStartValue(double value) = 0;
    virtual double endValue() const = 0;
    virtual void setEndValue(double value) = 0;
    virtual const std::string& easingFunction() const = 0;
    virtual void setEasingFunction(const std::string& name) = 0;
    // The display filters `time` ms after `position`.
    virtual DisplayFilters getFilters(double time) = 0;
    virtual bool equals(const IFilter& other) const = 0;
    virtual bool shallowEquals(const IFilter& other) const = 0;
    virtual std::shared_ptr<IFilter> clone() = 0;
};

using IFilterPtr = std::shared_ptr<IFilter>;
using Filters = std::vector<IFilterPtr>;

}  // namespace kernel::filters
