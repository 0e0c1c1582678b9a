#pragma once

#include <random>

namespace riaFramework::utils {

class Random {
public:
    // A uniform random number from min (included) to max (excluded); min when the range is empty.
    static double next(double min, double max)
    {
        static std::mt19937_64 engine{std::random_device{}()};
        if (!(min < max))
            return min;
        return std::uniform_real_distribution<double>(min, max)(engine);
    }
};

}  // namespace riaFramework::utils
