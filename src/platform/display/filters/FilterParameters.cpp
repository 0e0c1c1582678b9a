#include "platform/display/filters/FilterParameters.h"

#include <algorithm>
#include <cmath>

namespace platform::display::filters {

double FilterParameters::finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

double FilterParameters::blur(double value)
{
    return std::clamp(finite(value), 0.0, MAX_BLUR);
}

int FilterParameters::quality(int value)
{
    return std::clamp(value, 0, MAX_QUALITY);
}

double FilterParameters::strength(double value)
{
    return std::clamp(finite(value), 0.0, MAX_STRENGTH);
}

double FilterParameters::alpha(double value)
{
    return std::clamp(finite(value), 0.0, 1.0);
}

}  // namespace platform::display::filters
