#pragma once

#include <cstdint>
#include <vector>

namespace platform::codecs {

using Bytes = std::vector<std::uint8_t>;

}  // namespace platform::codecs
