#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::zip {

// Bounds a reader applies before it reads anything, so that a hostile archive cannot exhaust memory.
struct ZipLimits {
    std::size_t maxEntries = 20000;
    std::uint64_t maxEntrySize = 256ull << 20;   // uncompressed bytes of one entry
    std::uint64_t maxTotalSize = 1024ull << 20;  // uncompressed bytes of all entries together
};

}  // namespace platform::zip
