#pragma once

#include "riaFramework/enums/BranchetMode.h"
#include "riaFramework/enums/DrawingModes.h"

#include <string>

namespace riaFramework::enums {

// Two process-wide texts of the current presentation and editor mode.
struct GameMode {
    static inline std::string MODE = BranchetMode::EDITOR;
    static inline std::string CURRENT_EDITOR_MODE = DrawingModes::SELECTION;
};

}  // namespace riaFramework::enums
