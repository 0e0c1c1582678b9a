#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kernel::filters {
class IFilter;
}

namespace kernel::content {

// What the timeline's clip renderers read of a clip.
class ITimelineClip {
public:
    virtual ~ITimelineClip() = default;

    virtual uint32_t startTime() const = 0;
    virtual uint32_t totalDuration() const = 0;
    virtual const std::string& label() const = 0;
    virtual bool selected() const = 0;
    virtual const std::vector<std::shared_ptr<filters::IFilter>>& filters() const = 0;
};

}  // namespace kernel::content
