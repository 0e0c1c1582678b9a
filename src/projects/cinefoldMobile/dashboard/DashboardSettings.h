#pragma once

namespace projects::cinefoldMobile::dashboard {

// The sizes of the generic dashboard tiles, in pixels.
struct DashboardSettings {
    static inline double HEADER_HEIGHT = 50;
    static inline double PROJECT_WIDTH = 263;
    static inline double PROJECT_GAP = 20;
    static inline double PRODUCTION_WIDTH = 128;
    static inline double PRODUCTION_HEIGHT = 95;
    static inline double PRODUCTION_HEADER_HEIGHT = 20;
};

}  // namespace projects::cinefoldMobile::dashboard
