#pragma once

#include <atomic>
#include <cstdint>

namespace platform::display::ContentStamp {

// A number not handed out before in this process (any thread).
inline uint64_t next()
{
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace platform::display::ContentStamp
