#pragma once

#include <string>

namespace applications::cinefold::managers {

// Layer types, the precise types of sound layers, the every-layer filter value and the sync modes.
struct SMILManagerConstants {
    static inline const std::string SVG_LAYER = "SVG_LAYER";
    static inline const std::string VIDEO_LAYER = "VIDEO_LAYER";
    static inline const std::string AUDIO_LAYER = "AUDIO_LAYER";
    static inline const std::string RECORD_AUDIO_LAYER = "RECORD_AUDIO_LAYER";
    static inline const std::string THEME_AUDIO_LAYER = "THEME_AUDIO_LAYER";
    static inline const std::string ALL_LAYERS = "ALL_LAYER";
    static inline const std::string VIDEO_SYNC = "videoSync";
    static inline const std::string TIME_SYNC = "timeSync";
    // Logical name of a freeze-frame placeholder clip.
    static inline const std::string LAST_FRAME = "lastFrame";
};

}  // namespace applications::cinefold::managers
