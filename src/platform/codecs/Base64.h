#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/core/Result.h"

#include <string>
#include <string_view>

namespace platform::codecs {

// Base64 with the standard alphabet and "=" padding.
class Base64 {
public:
    // How a text becomes bytes before it is encoded.
    enum class TextBytes {
        UTF8,            // the text's UTF-8 bytes
        LOW_EIGHT_BITS,  // one byte per UTF-16 code unit: its low eight bits
    };

    static constexpr int NO_LINE_BREAKS = 0;
    static constexpr int LINE_LENGTH = 76;

    // With a line length above 0, a line feed follows every `lineLength` output characters, except at the end.
    static std::string encode(const Bytes& bytes, int lineLength = NO_LINE_BREAKS);
    static std::string encodeText(std::string_view text, TextBytes mode = TextBytes::UTF8,
                                  int lineLength = NO_LINE_BREAKS);
    // White space and line breaks are skipped; padding may be left out. Anything else outside the
    // alphabet, or misplaced padding, is an error.
    static core::Result<Bytes> decode(std::string_view text);

    static Bytes textToBytes(std::string_view text, TextBytes mode);
};

}  // namespace platform::codecs
