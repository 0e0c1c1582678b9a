#include "riaFramework/utils/Random.h"

#include "platform/runtime/Random.h"

namespace riaFramework::utils {

double Random::next(double min, double max)
{
    return platform::runtime::Random::random() * (max - min) + min;
}

}  // namespace riaFramework::utils
