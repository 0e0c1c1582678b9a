#pragma once

#include "platform/core/Variant.h"

#include <string>
#include <string_view>

namespace services::rpc::utils {

// How server records read the values of a reply map.
class ReplyValues {
public:
    ReplyValues() = delete;

    // The value as a number: a numeric text gives its value, a missing key NaN.
    static double number(const platform::core::Variant& map, std::string_view key);
    static double number(const platform::core::Variant& value);
    // The value as text; null or missing gives the empty text.
    static std::string text(const platform::core::Variant& map, std::string_view key);
    static std::string text(const platform::core::Variant& value);
    // True exactly when the value is the text "true".
    static bool isTrueText(const platform::core::Variant& value);
    // None, the empty text or the text "null".
    static bool isBlank(const platform::core::Variant& value);
};

}  // namespace services::rpc::utils
