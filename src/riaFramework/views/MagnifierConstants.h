/*
 * Plain settings for a magnifier, with no logic of their own: the default size of 150 is one of
 * the six listed sizes, and the colours are text, not numbers.
 */
#pragma once

#include <array>
#include <string>

namespace riaFramework::views {

// The sizes, scale and colours of a magnifier.
struct MagnifierConstants {
    static constexpr std::array<double, 6> MAGNIFIER_SIZE_VALUES = {75, 100, 125, 150, 175, 200};
    static constexpr double DEFAULT_MAGNIFIER_SIZE = 150;
    static constexpr double DEFAULT_MAGNIFIER_SCALE = 4;
    static constexpr double ZOOM_STEP = 0.4;
    static constexpr double MIN_BORDER_WIDTH = 2;
    static inline std::string BORDER_COLOR = "0xFFFFFF";
    static inline std::string INNER_BORDER_COLOR = "0x4E4E4E";
};

}  // namespace riaFramework::views
