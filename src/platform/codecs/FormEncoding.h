#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::codecs {

// application/x-www-form-urlencoded: name=value pairs joined with "&".
class FormEncoding {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // Names and values URI-component encoded, in the given order.
    static std::string encode(const Pairs& pairs);
    // "+" reads as a blank and %XX sequences as UTF-8; a piece without "=" is a name with an empty value;
    // empty pieces are skipped.
    static Pairs decode(std::string_view text);
};

}  // namespace platform::codecs
