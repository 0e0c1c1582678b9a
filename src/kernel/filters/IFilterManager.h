#pragma once

#include "kernel/filters/IFilter.h"

#include <memory>

namespace kernel::content {
class MediaClip;
}

namespace kernel::filters {

// Collects the display filters of a clip's picture at a stream position.
class IFilterManager {
public:
    virtual ~IFilterManager() = default;

    // After updating size-aware and real-time filters; the clip's filters in reverse order.
    virtual DisplayFilters getActiveFiltersFor(
        const std::shared_ptr<content::MediaClip>& clip, double position, double width, double height) = 0;
    // The same, without the real-time update.
    virtual DisplayFilters getFiltersFor(
        const std::shared_ptr<content::MediaClip>& clip, double position, double width, double height) = 0;
    virtual bool hasRealtimeUpdateableFilter(const std::shared_ptr<content::MediaClip>& clip) = 0;
};

}  // namespace kernel::filters
