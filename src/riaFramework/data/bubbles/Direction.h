#pragma once

#include <string>

namespace riaFramework::data::bubbles {

// The walking directions of the bubble outline builders; every bubble starts with RIGHT.
class Direction {
public:
    Direction() = delete;

    static inline const std::string UP = "up";
    static inline const std::string DOWN = "down";
    static inline const std::string LEFT = "left";
    static inline const std::string RIGHT = "right";
};

}  // namespace riaFramework::data::bubbles
