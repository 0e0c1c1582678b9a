#pragma once

#include <string>

namespace platform::ui {

// A part that a skinnable component looks for in its skin, by name; a required one must be there.
struct SkinPartInfo {
    std::string name;
    bool required = false;
};

}  // namespace platform::ui
