#pragma once

#include <string>

namespace riaFramework::enums {

// Style keys of the change-text-style command and the text controllers.
struct TextStyles {
    static inline const std::string BOLD = "bold";
    static inline const std::string ITALIC = "italic";
    static inline const std::string UNDERLINE = "underline";
    static inline const std::string FONT = "font";
    static inline const std::string SIZE = "size";
    static inline const std::string COLOR = "color";
    static inline const std::string ALIGN = "align";
    static inline const std::string URL = "url";
};

}  // namespace riaFramework::enums
