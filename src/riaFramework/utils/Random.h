#pragma once

namespace riaFramework::utils {

class Random {
public:
    // r × (max − min) + min with r uniform in [0, 1) from the application's random source: a number in
    // [min, max), or in (max, min] when max is below min.
    static double next(double min, double max);
};

}  // namespace riaFramework::utils
