#pragma once

namespace riaFramework::utils {

class Random {
public:
    // A uniform random number from min (included) to max (excluded).
    static double next(double min, double max);
};

}  // namespace riaFramework::utils
