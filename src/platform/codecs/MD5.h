#pragma once

#include "platform/codecs/Bytes.h"

#include <string>
#include <string_view>

namespace platform::codecs {

// MD5 digests as 32 lower-case hexadecimal digits.
class MD5 {
public:
    static std::string hash(const Bytes& bytes);
    // The digest of the text's UTF-8 bytes.
    static std::string hashText(std::string_view text);
};

}  // namespace platform::codecs
