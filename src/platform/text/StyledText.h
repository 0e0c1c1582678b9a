#pragma once

#include "platform/text/TextFormat.h"

#include <string>
#include <vector>

namespace platform::text {

// Text with a full format for each UTF-16 code unit. Paragraphs end at "\r"; `endFormat` is the
// format of the position after the last character (what an empty last paragraph shows).
struct StyledText {
    std::u16string text;
    std::vector<TextFormat> formats;
    TextFormat endFormat;
};

}  // namespace platform::text
