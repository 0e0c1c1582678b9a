/*
 * Scales a random draw, then shifts it: 0.25 between 10 and 20 gives 12.5.
 */
#include "riaFramework/utils/Random.h"

#include "platform/runtime/RandomNumbers.h"

namespace riaFramework::utils {

double Random::next(double min, double max)
{
    return platform::runtime::RandomNumbers::random() * (max - min) + min;
}

}  // namespace riaFramework::utils
