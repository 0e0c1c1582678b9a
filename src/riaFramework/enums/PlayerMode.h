#pragma once

#include <string>

namespace riaFramework::enums {

// How a slide show is played. Each value is the caption of its key in the user's language, looked up when
// the enumeration is first used and kept for the rest of the run.
struct PlayerMode {
    static inline const std::string NORMAL_KEY = "PlayerModeNormal";
    static inline const std::string INTERACTIVE_KEY = "PlayerModeInteractive";
    static inline const std::string TIMED_KEY = "PlayerModeTimed";

    static const std::string& NORMAL();
    static const std::string& INTERACTIVE();
    static const std::string& TIMED();
};

}  // namespace riaFramework::enums
