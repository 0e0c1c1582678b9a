#pragma once

#include <cstdint>
#include <string>

namespace services::rpc {

// The batch record: when the first call of the current burst went out (application clock, ms; -1 when
// none has started), the calls of the burst still unanswered, and their wire names each followed by a blank.
struct CallTimeInfo {
    CallTimeInfo(double time = -1, int32_t count = 0, std::string name = {})
        : time(time), count(count), name(std::move(name))
    {
    }

    double time;
    int32_t count;
    std::string name;
};

}  // namespace services::rpc
