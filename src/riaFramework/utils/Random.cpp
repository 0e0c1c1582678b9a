#include "riaFramework/utils/Random.h"

#include <random>

namespace riaFramework::utils {

double Random::next(double min, double max)
{
    static std::mt19937_64 engine{std::random_device{}()};
    if (!(min < max))
        return min;
    return std::uniform_real_distribution<double>(min, max)(engine);
}

}  // namespace riaFramework::utils
