#pragma once

namespace riaFramework::enums {

// Bits of the styles in which a font is available.
struct FontVersion {
    static constexpr int REGULAR = 1;
    static constexpr int BOLD = 2;
    static constexpr int ITALIC = 4;
    static constexpr int BOLDITALIC = 8;
    static constexpr int UNDERLINE = 16;
};

}  // namespace riaFramework::enums
