#pragma once

#include "kernel/filters/IFilterManager.h"
#include "platform/core/ClassName.h"

namespace kernel::filters {

class FilterManager : public IFilterManager {
    PLATFORM_CLASS_NAME("kernel.filters::FilterManager")
public:
    DisplayFilters getActiveFiltersFor(
        const std::shared_ptr<content::MediaClip>& clip, double position, double width, double height) override;
    DisplayFilters getFiltersFor(
        const std::shared_ptr<content::MediaClip>& clip, double position, double width, double height) override;
    bool hasRealtimeUpdateableFilter(const std::shared_ptr<content::MediaClip>& clip) override;

    // A new list of each filter's clone, in order.
    static Filters cloneFilters(const Filters& filters);

    // Where a real-time filter of the clip stands at the stream position: 0 at the clip's full in point
    // (where a left transition begins) to 100 at its full out point; 0 for a span of 0 ms.
    static double realTimePercent(const content::MediaClip& clip, double position);

private:
    DisplayFilters collect(const std::shared_ptr<content::MediaClip>& clip, double position, double width,
        double height, bool realTime);
};

}  // namespace kernel::filters
