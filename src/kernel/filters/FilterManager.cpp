#include "kernel/filters/FilterManager.h"

#include "kernel/content/MediaClip.h"
#include "kernel/filters/IRealTimeUpdatebleFilter.h"
#include "kernel/filters/IUpdatebleFilter.h"
#include "kernel/transitions/TransitionMediaClip.h"

#include <cmath>

namespace kernel::filters {

DisplayFilters FilterManager::getActiveFiltersFor(
    const std::shared_ptr<content::MediaClip>& clip, double position, double width, double height)
{
    return collect(clip, position, width, height, true);
}

DisplayFilters FilterManager::getFiltersFor(
    const std::shared_ptr<content::MediaClip>& clip, double position, double width, double height)
{
    return collect(clip, position, width, height, false);
}

bool FilterManager::hasRealtimeUpdateableFilter(const std::shared_ptr<content::MediaClip>& clip)
{
    if (!clip)
        return false;
    for (const auto& filter : clip->filters())
        if (dynamic_cast<IRealTimeUpdatebleFilter*>(filter.get()))
            return true;
    return false;
}

Filters FilterManager::cloneFilters(const Filters& filters)
{
    Filters copies;
    copies.reserve(filters.size());
    for (const auto& filter : filters)
        copies.push_back(filter ? filter->clone() : nullptr);
    return copies;
}

double FilterManager::realTimePercent(const content::MediaClip& clip, double position)
{
    double span = clip.totalDuration();
    double offset = std::trunc(position - clip.inPoint());
    if (auto left = std::dynamic_pointer_cast<transitions::TransitionMediaClip>(clip.leftClip())) {
        span += left->totalDuration();
        offset += left->totalDuration();
    }
    if (auto right = std::dynamic_pointer_cast<transitions::TransitionMediaClip>(clip.rightClip()))
        span += right->totalDuration();
    return span > 0 ? offset / span * 100 : 0;
}

DisplayFilters FilterManager::collect(const std::shared_ptr<content::MediaClip>& clip, double position, double width,
    double height, bool realTime)
{
    DisplayFilters result;
    if (!clip)
        return result;
    const Filters& filters = clip->filters();
    for (auto it = filters.rbegin(); it != filters.rend(); ++it) {
        const auto& filter = *it;
        if (!filter)
            continue;
        if (auto* sized = dynamic_cast<IUpdatebleFilter*>(filter.get()))
            sized->update(width, height);
        if (realTime)
            if (auto* timed = dynamic_cast<IRealTimeUpdatebleFilter*>(filter.get()))
                timed->realTimeUpdate(realTimePercent(*clip, position));
        for (auto& display : filter->getFilters(position - filter->position()))
            result.push_back(std::move(display));
    }
    return result;
}

}  // namespace kernel::filters
