#pragma once

#include <string>

namespace kernel::content {

// The ids that transition pictures carry; an id containing "swf" names a transition driven by a loaded
// animation.
struct TransitionTypes {
    static inline const std::string WIPE_LEFT = "wipe_left";
    static inline const std::string WIPE_RIGHT = "wipe_right";
    static inline const std::string WIPE_UP = "wipe_up";
    static inline const std::string WIPE_DOWN = "wipe_down";
    static inline const std::string CROSS_DISSOLVE = "cross_dissolve";
    static inline const std::string CROSS_BLUR = "cross_blur";
    static inline const std::string CROSS_FADE = "cross_fade";
    static inline const std::string CROSS_MOSAIC = "cross_mosaic";
    static inline const std::string H_TILE_3D = "3d_tile_horizontal";
    static inline const std::string V_TILE_3D = "3d_tile_vertical";
    static inline const std::string H_FLIP_3D = "3d_flip_horizontal";
    static inline const std::string V_FLIP_3D = "3d_flip_vertical";
    static inline const std::string H_CUBE_3D = "3d_cube_horizontal";
    static inline const std::string V_CUBE_3D = "3d_cube_vertical";
    static inline const std::string SWF = "swf";
    static inline const std::string DIP_TO_BLACK = "dip_to_black";
    static inline const std::string DIP_TO_WHITE = "dip_to_white";
};

}  // namespace kernel::content
