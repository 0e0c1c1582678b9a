#pragma once

#include <limits>
#include <string>

namespace riaFramework::data::bubbles {

// A named stretch between two bounds; both stay unset (NaN) until assigned.
class Interval {
public:
    explicit Interval(std::string name) : name(std::move(name)) {}

    std::string name;
    double start = std::numeric_limits<double>::quiet_NaN();
    double end = std::numeric_limits<double>::quiet_NaN();

    // Same bounds; names are not compared, and an unset bound equals nothing.
    bool equals(const Interval& other) const { return start == other.start && end == other.end; }
    // "(sector: ONE; from 170 to 190)".
    std::string toString() const;
};

}  // namespace riaFramework::data::bubbles
