#pragma once

#include <string>

namespace applications::cinefold::data {

// The editor state ids pushed onto the workspace context's state stack while an activity lasts.
class CinefoldStates {
public:
    static inline const std::string DRAG = "drag";
    static inline const std::string EDIT_CLIP = "editClip";
    static inline const std::string EXPORT = "export";
    static inline const std::string HELP = "help";
    static inline const std::string PLAY = "play";
    static inline const std::string SCRUB = "scrub";
    static inline const std::string TRIM = "trim";
    static inline const std::string UPLOAD = "upload";

    CinefoldStates() = delete;
};

}  // namespace applications::cinefold::data
