#pragma once

#include <cstdint>
#include <functional>

namespace platform::runtime {

// Random numbers for the whole application; tests seed it or put a source of their own in place.
class RandomNumbers {
public:
    using Source = std::function<double()>;

    // A number in [0, 1).
    static double random();
    // A number in [min, max); min when the range is empty.
    static double range(double min, double max);
    // A whole number in [min, max], both included.
    static int64_t integer(int64_t min, int64_t max);

    // From now on the same sequence for the same seed.
    static void setSeed(uint64_t seed);
    // Numbers from `source` (each in [0, 1)); returns the source it replaces. Null goes back to the generator.
    static Source setSource(Source source);
    // Back to an unseeded generator and no source.
    static void reset();
};

}  // namespace platform::runtime
