/*
 * Turns a time into display filters: getFilters eases the start value towards the end value and
 * hands the result to prepare, which by default ignores it and returns the list cached from
 * create().
 */
#include "riaFramework/filters/Filter.h"

#include "kernel/filters/EasingFunctionRegistry.h"
#include "riaFramework/filters/FilterRegistry.h"

#include <exception>

namespace riaFramework::filters {

using kernel::filters::DisplayFilters;

const DisplayFilters& Filter::displayFilters()
{
    if (!m_displayFilters) {
        // A failed create() is stored as an empty list, so it is not tried again on later calls.
        try {
            m_displayFilters = create();
        } catch (const std::exception&) {
            m_displayFilters = DisplayFilters{};
        }
    }
    return *m_displayFilters;
}

DisplayFilters Filter::prepare(double)
{
    return displayFilters();
}

DisplayFilters Filter::getFilters(double time)
{
    auto curve = kernel::filters::EasingFunctionRegistry::getFunction(easingFunction());
    // The curve takes the change, not the end value: from 0.2 to 1 it is given 0.8.
    const double value = curve ? curve(time, startValue(), endValue() - startValue(), duration()) : startValue();
    return prepare(value);
}

bool Filter::equals(const kernel::filters::IFilter& other) const
{
    return FilterRegistry::getFilterType(*this) == FilterRegistry::getFilterType(other) &&
           position() == other.position() && duration() == other.duration() &&
           startValue() == other.startValue() && endValue() == other.endValue() &&
           easingFunction() == other.easingFunction();
}

bool Filter::shallowEquals(const kernel::filters::IFilter& other) const
{
    return FilterRegistry::getFilterType(*this) == FilterRegistry::getFilterType(other);
}

// Requires the filter to be owned by a shared_ptr; otherwise shared_from_this throws
// std::bad_weak_ptr.
std::shared_ptr<kernel::filters::IFilter> Filter::clone()
{
    return shared_from_this();
}

}  // namespace riaFramework::filters
