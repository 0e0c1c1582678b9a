#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace riaFramework::interaction {

// An entry of the offered trigger and action lists: the caption shown and the code.
struct ActionInfo {
    ActionInfo(std::string label, int32_t value)
        : label(std::move(label))
        , value(value)
    {
    }

    std::string label;
    int32_t value;

    friend bool operator==(const ActionInfo&, const ActionInfo&) = default;
};

}  // namespace riaFramework::interaction
