/*
 * Passes false to the base in place of the caller's picture flag, so pictures get the same address
 * form as other media.
 */
#include "applications/cinefold/factory/CinefoldDeserializer.h"

namespace applications::cinefold::serialization {

std::string CinefoldDeserializer::createMediaUrl(const std::string& logicalName, bool)
{
    return Deserializer::createMediaUrl(logicalName, false);
}

}  // namespace applications::cinefold::serialization
