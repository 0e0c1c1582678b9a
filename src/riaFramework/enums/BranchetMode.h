#pragma once

#include <string>

namespace riaFramework::enums {

// The two modes of a branching presentation.
struct BranchetMode {
    static inline const std::string EDITOR = "editor";
    static inline const std::string PLAYER = "player";
};

}  // namespace riaFramework::enums
