#pragma once

#include "platform/display/geom/Point.h"

#include <string>

namespace kernel::filters {

// A filter that follows the stream through the clip's whole visible span (0 to 100 per cent).
class IRealTimeUpdatebleFilter {
public:
    virtual ~IRealTimeUpdatebleFilter() = default;

    virtual void realTimeUpdate(double percent) = 0;
    virtual platform::display::geom::Point focalPoint() const = 0;
    virtual void setFocalPoint(const platform::display::geom::Point& point) = 0;
    virtual std::string zoomDirection() const = 0;
    virtual void setZoomDirection(const std::string& direction) = 0;
};

}  // namespace kernel::filters
