/*
 * Text names that identify a slide's background, content, foreground and theme layers; matching
 * them is case-sensitive.
 */
#pragma once

#include <string>

namespace riaFramework::enums {

// Names of a slide's layers.
struct SlideLayerTypes {
    static inline const std::string BACKGROUND = "BackgroundLayer";
    static inline const std::string CONTENT = "ContentLayer";
    static inline const std::string FOREGROUND = "ForegroundLayer";
    static inline const std::string THEME = "ThemeLayer";
};

}  // namespace riaFramework::enums
