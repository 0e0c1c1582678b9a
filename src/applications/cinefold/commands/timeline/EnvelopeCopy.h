#pragma once

#include "kernel/content/PropertyGraph.h"

#include <memory>

namespace applications::cinefold::commands {

// New point objects of the same times and levels, which later edits of an envelope do not move.
inline kernel::content::PropertyGraph::Points copiedPoints(const kernel::content::PropertyGraph::Points& points)
{
    kernel::content::PropertyGraph::Points out;
    out.reserve(points.size());
    for (const auto& point : points)
        out.push_back(point ? std::make_shared<kernel::content::PropertyGraph::Point>(*point) : nullptr);
    return out;
}

}  // namespace applications::cinefold::commands
