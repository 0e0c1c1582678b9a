#pragma once

namespace riaFramework::enums {

// Shape effect ids.
struct Effects {
    static constexpr int NONE = 0;
    static constexpr int DROP_SHADOW = 2;
};

}  // namespace riaFramework::enums
