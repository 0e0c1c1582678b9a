#pragma once

namespace riaFramework::enums {

// Effect numbers of a shape's effects list; a shape starts with NONE alone.
struct Effects {
    static constexpr int NONE = 0;
    static constexpr int BLUR = 1;
    static constexpr int DROP_SHADOW = 2;
    static constexpr int BEVEL = 3;
    static constexpr int GLOW = 4;
    static constexpr int SILHOUETTE = 5;
};

}  // namespace riaFramework::enums
