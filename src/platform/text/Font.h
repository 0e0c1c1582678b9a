#pragma once

#include <string>

namespace platform::text {

// A font as the registry lists it: family, style (FontStyle) and kind (FontType).
struct Font {
    std::string fontName;
    std::string fontStyle;
    std::string fontType;

    bool operator==(const Font& other) const = default;
};

}  // namespace platform::text
