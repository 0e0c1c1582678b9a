#include "kernel/content/PropertyGraph.h"

#include "platform/core/Text.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace kernel::content {

PropertyGraph::PropertyGraph(uint32_t start, uint32_t end) : PropertyGraph(start, end, DEFAULT_VALUE) {}

PropertyGraph::PropertyGraph(uint32_t start, uint32_t end, double value) : m_start(start), m_end(end)
{
    setOverallValue(value);
}

PropertyGraph::PropertyGraph(uint32_t start, uint32_t end, Points points)
    : m_start(start), m_end(end), m_points(std::move(points))
{
}

double PropertyGraph::getValueAtTime(uint32_t time) const
{
    if (!m_points)
        return 1;
    if (isZero())
        return 0;
    const Points& points = *m_points;
    const double t = time;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& point = *points[i];
        if (point.x == t)
            return point.y;
        if (point.x > t) {
            const Point& previous = *points[i - 1];
            return previous.y + (t - previous.x) / (point.x - previous.x) * (point.y - previous.y);
        }
    }
    return 1;
}

bool PropertyGraph::isZero() const
{
    if (!m_points)
        return false;
    for (const auto& point : *m_points)
        if (point->y != 0)
            return false;
    return true;
}

double PropertyGraph::getAverageValue() const
{
    if (!m_points || m_points->empty())
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0;
    for (const auto& point : *m_points)
        sum += point->y;
    return sum / static_cast<double>(m_points->size()) * 100;
}

bool PropertyGraph::isNormalized() const
{
    if (!m_points)
        return true;
    for (const auto& point : *m_points)
        if (point->y != m_points->front()->y)
            return false;
    return true;
}

void PropertyGraph::setOverallValue(double value)
{
    m_points = Points{std::make_shared<Point>(m_start, value), std::make_shared<Point>(m_end, value)};
}

std::shared_ptr<platform::xml::XMLDocument> PropertyGraph::toXML() const
{
    auto document = std::make_shared<platform::xml::XMLDocument>();
    auto root = document->createElement("ValuePoints");
    document->setRoot(root);
    root = document->root();
    if (m_points)
        for (const auto& point : *m_points) {
            auto child = root.appendChild(document->createElement("ValuePoint"));
            child.setAttribute("time", platform::core::numberToString(point->x));
            child.setAttribute("value", platform::core::numberToString(point->y));
        }
    return document;
}

void PropertyGraph::fromXML(const platform::xml::XMLNode& element)
{
    Points points;
    if (element)
        for (const auto& child : element.elements("ValuePoint")) {
            auto number = [&](const char* name) {
                const std::string text = child.attribute(name).value();
                char* end = nullptr;
                const double value = std::strtod(text.c_str(), &end);
                return text.empty() || (end && *end) ? std::numeric_limits<double>::quiet_NaN() : value;
            };
            points.push_back(std::make_shared<Point>(number("time"), number("value")));
        }
    m_points = std::move(points);
}

std::shared_ptr<PropertyGraph> PropertyGraph::clone() const
{
    auto copy = std::make_shared<PropertyGraph>(m_start, m_end, Points{});
    if (m_points) {
        copy->m_points->reserve(m_points->size());
        for (const auto& point : *m_points)
            copy->m_points->push_back(std::make_shared<Point>(*point));
    } else {
        copy->m_points.reset();
    }
    return copy;
}

}  // namespace kernel::content
