#include "platform/runtime/RandomNumbers.h"

#include "platform/core/Error.h"

#include <cmath>
#include <random>

namespace platform::runtime {

namespace {
struct State {
    std::mt19937_64 engine{std::random_device{}()};
    RandomNumbers::Source source;
};

State& state()
{
    static State instance;
    return instance;
}
}  // namespace

double RandomNumbers::random()
{
    auto& s = state();
    if (s.source)
        return s.source();
    return static_cast<double>(s.engine() >> 11) * 0x1.0p-53;  // 53 random bits: never 1
}

double RandomNumbers::range(double min, double max)
{
    if (!(max > min))
        return min;
    double value = min + random() * (max - min);
    return value < max ? value : std::nextafter(max, min);
}

int64_t RandomNumbers::integer(int64_t min, int64_t max)
{
    if (max < min)
        throw Error("RandomNumbers::integer: the range is empty");
    double span = static_cast<double>(max) - static_cast<double>(min) + 1;
    auto offset = static_cast<int64_t>(std::floor(random() * span));
    return std::min(min + offset, max);
}

void RandomNumbers::setSeed(uint64_t seed)
{
    state().engine.seed(seed);
}

RandomNumbers::Source RandomNumbers::setSource(Source source)
{
    std::swap(state().source, source);
    return source;
}

void RandomNumbers::reset()
{
    state().source = nullptr;
    state().engine.seed(std::random_device{}());
}

}  // namespace platform::runtime
