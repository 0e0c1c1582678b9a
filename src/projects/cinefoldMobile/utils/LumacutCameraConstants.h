#pragma once

#include <string>

namespace projects::cinefoldMobile::utils {

// The six screen slots of the application's stack and the notices of the application's context.
class LumacutCameraConstants {
public:
    static constexpr int HOME = 0;
    static constexpr int UPLOAD = 1;
    static constexpr int ADD_MEDIA = 2;
    static constexpr int INVITE = 3;
    static constexpr int SHARE = 4;
    static constexpr int THEMES = 5;
    // Not a slot: closes the current popup form instead of changing the slot.
    static constexpr int REMOVE_VIEW = -1;

    static inline const std::string DUMMY_VIEW_NAME = "dummyViewName";
    static inline const std::string CONTEXT_INITIALIZED = "contextInitialized";
    static inline const std::string PROJECT_CHANGED = "projectChanged";
    static inline const std::string SIGN_OUT = "signOut";
    static inline const std::string UPLOAD_STATE_CHANGED = "uploadStateChanged";

    LumacutCameraConstants() = delete;
};

}  // namespace projects::cinefoldMobile::utils
