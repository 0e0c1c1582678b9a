#include "platform/vector/DashDecorator.h"

#include <charconv>
#include <cmath>

namespace platform::vector {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The lengths of "d,g,..." (commas, spaces or both between them, as in SVG), or none when an entry is
// not a finite length of 0 or more, an entry is missing, or all are 0.
std::vector<double> parseLengths(const std::string& text)
{
    std::vector<double> lengths;
    double total = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    auto skipSpace = [&] {
        while (p != end && isSpace(*p))
            ++p;
    };
    skipSpace();
    while (p != end) {
        const char* first = p;
        if (*first == '+')
            ++first;
        double value = 0;
        const auto read = std::from_chars(first, end, value);
        if (read.ec != std::errc() || !(value >= 0) || std::isinf(value))
            return {};
        p = read.ptr;
        lengths.push_back(value);
        total += value;
        const char* beforeSpace = p;
        skipSpace();
        if (p != end && *p == ',') {
            ++p;
            skipSpace();
            if (p == end)
                return {};  // a trailing comma
        } else if (p != end && p == beforeSpace) {
            return {};  // no separator after the entry
        }
    }
    if (!(total > 0))
        return {};
    return lengths;
}

}  // namespace

void DashDecorator::setDashData(std::string dashData)
{
    m_dashData = std::move(dashData);
    m_lengths = parseLengths(m_dashData);
}

void DashDecorator::decorateStroke(display::LineStyle& line) const
{
    if (isValid())
        line.dashes = m_lengths;
}

}  // namespace platform::vector
