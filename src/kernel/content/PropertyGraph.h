#pragma once

#include "platform/core/ClassName.h"
#include "platform/display/geom/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::xml {
class XMLDocument;
class XMLNode;
}  // namespace platform::xml

namespace kernel::content {

// A piecewise-linear envelope over a clip's time: points of a time in whole ms (x) and a value (y),
// in ascending time order.
class PropertyGraph {
    PLATFORM_CLASS_NAME("kernel.content::PropertyGraph")
public:
    using Point = platform::display::geom::Point;
    using Points = std::vector<std::shared_ptr<Point>>;

    // The value of a new envelope at both ends.
    static inline double DEFAULT_VALUE = 0.5;

    PropertyGraph(uint32_t start, uint32_t end);
    // The two points (start, value) and (end, value), as setOverallValue leaves them.
    PropertyGraph(uint32_t start, uint32_t end, double value);
    // The given points over start..end.
    PropertyGraph(uint32_t start, uint32_t end, Points points);

    // The envelope's own list; none after dispose().
    const std::optional<Points>& graphPoints() const { return m_points; }
    void setGraphPoints(Points points) { m_points = std::move(points); }
    // Replaces the whole list, as setGraphPoints.
    void setAddValueAtTime(Points points) { setGraphPoints(std::move(points)); }

    // Linear between the points around the time, continued before the first; 1 past the last point and
    // without a list; 0 when every value is 0 or the list is empty.
    double getValueAtTime(uint32_t time) const;
    bool isZero() const;
    // The mean of the values times 100; NaN for an empty list.
    double getAverageValue() const;
    bool isNormalized() const;
    // The two points (start, value) and (end, value) of the span given at construction.
    void setOverallValue(double value);

    // A `ValuePoints` element with one `ValuePoint` (time, value) per point, as the root of a new document.
    std::shared_ptr<platform::xml::XMLDocument> toXML() const;
    // The points of the element's `ValuePoint` children in document order; a null element gives none.
    void fromXML(const platform::xml::XMLNode& element);

    std::shared_ptr<PropertyGraph> clone() const;
    void dispose() { m_points.reset(); }

    uint32_t start() const { return m_start; }
    uint32_t end() const { return m_end; }

private:
    uint32_t m_start;
    uint32_t m_end;
    std::optional<Points> m_points;
};

using PropertyGraphPtr = std::shared_ptr<PropertyGraph>;

}  // namespace kernel::content
