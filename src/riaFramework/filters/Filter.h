#pragma once

#include "kernel/filters/IFilter.h"
#include "platform/core/ClassName.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace riaFramework::filters {

// The base of filter kinds: a start position, a duration, start and end values and an easing name. Each
// kind makes its display filters once (create) and may turn the eased value into them (prepare).
class Filter : public virtual kernel::filters::IFilter, public std::enable_shared_from_this<Filter> {
    PLATFORM_CLASS_NAME("riaFramework.filters::Filter")
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    bool isTransition() const override { return false; }
    double position() const override { return m_position; }
    void setPosition(double value) override { m_position = value; }
    double duration() const override { return m_duration; }
    void setDuration(double value) override { m_duration = value; }
    double startValue() const override { return m_startValue; }
    void setStartValue(double value) override { m_startValue = value; }
    double endValue() const override { return m_endValue; }
    void setEndValue(double value) override { m_endValue = value; }
    const std::string& easingFunction() const override { return m_easingFunction; }
    void setEasingFunction(const std::string& name) override { m_easingFunction = name; }

    // prepare() of the eased value; without a curve for the easing name, the value at the start.
    kernel::filters::DisplayFilters getFilters(double time) override;
    // Same kind name and equal position, duration, values and easing; unset values equal nothing.
    bool equals(const kernel::filters::IFilter& other) const override;
    bool shallowEquals(const kernel::filters::IFilter& other) const override;
    // The same filter: the base holds no state worth copying.
    std::shared_ptr<kernel::filters::IFilter> clone() override;

protected:
    Filter() = default;

    // The kind's display filters, made on first use; a kind that cannot make them gives none.
    virtual kernel::filters::DisplayFilters create() = 0;
    virtual kernel::filters::DisplayFilters prepare(double value);
    const kernel::filters::DisplayFilters& displayFilters();

private:
    double m_position = NaN;
    double m_duration = NaN;
    double m_startValue = 1;
    double m_endValue = 1;
    std::string m_easingFunction = "linear.easeNone";
    std::optional<kernel::filters::DisplayFilters> m_displayFilters;
};

}  // namespace riaFramework::filters
