#include "platform/vector/DashDecorator.h"

#include <charconv>
#include <cmath>

namespace platform::vector {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The lengths of "d,g,...", or none when an entry is not a finite length of 0 or more or all are 0.
std::vector<double> parseLengths(const std::string& text)
{
    std::vector<double> lengths;
    double total = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t from = start, to = end;
        while (from < to && isSpace(text[from]))
            ++from;
        while (to > from && isSpace(text[to - 1]))
            --to;
        double value = NAN;
        const char* first = text.data() + from;
        const char* last = text.data() + to;
        if (first < last && *first == '+')
            ++first;
        const auto read = std::from_chars(first, last, value);
        if (read.ec != std::errc() || read.ptr != last || !(value >= 0) || std::isinf(value))
            return {};
        lengths.push_back(value);
        total += value;
        start = end + 1;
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
