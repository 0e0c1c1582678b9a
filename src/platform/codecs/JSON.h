#pragma once

#include "platform/core/Result.h"
#include "platform/core/Variant.h"

#include <string>
#include <string_view>

namespace platform::codecs {

// JSON text to and from Variant.
class JSON {
public:
    // Deeper nesting than this is refused by parse and by stringify.
    static constexpr int MAX_DEPTH = 512;

    // Any JSON value, scalars and null included. Objects keep their member order (a repeated name keeps
    // its first place and its last value); every number becomes a number (double).
    static core::Result<platform::core::Variant> parse(std::string_view text);

    // Compact text, object members in their order. Numbers as the runtime prints them, NaN and the
    // infinities as null; arrays and lists as arrays; dates as ISO 8601 texts in UTC; bytes as arrays of
    // byte values; XML as its text. Undefined values and native objects are left out of objects and
    // written as null elsewhere. A value that contains itself, or nests deeper than MAX_DEPTH, throws
    // platform::Error.
    static std::string stringify(const platform::core::Variant& value);
};

}  // namespace platform::codecs
