#pragma once

#include <string>

namespace riaFramework::enums {

// Modes of a slide's editor.
struct EditorMode {
    static inline const std::string NORMAL = "normal";
    static inline const std::string INDEXING = "indexing";
    static inline const std::string PLAYER = "player";

    static inline bool SHAPE_CANVAS_IN_EDIT_MODE = false;
};

}  // namespace riaFramework::enums
