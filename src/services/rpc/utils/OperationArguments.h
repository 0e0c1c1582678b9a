#pragma once

#include "platform/core/Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace services::rpc::utils {

// Argument values of the operation calls as they go out on the wire.
class OperationArguments {
public:
    OperationArguments() = delete;

    // An array of texts.
    static platform::core::Variant texts(const std::vector<std::string>& values);
    // An array of numbers (doubles, whatever their value).
    static platform::core::Variant numbers(const std::vector<double>& values);
    // The array, or null for none.
    static platform::core::Variant textsOrNone(const std::optional<std::vector<std::string>>& values);
    // The array, or an array of the one text `fallback` for none.
    static platform::core::Variant textsOr(const std::optional<std::vector<std::string>>& values,
        const std::string& fallback);
    static platform::core::Variant bytesOrNone(const std::optional<platform::core::Variant::Bytes>& bytes);
    static platform::core::Variant textOrNone(const std::optional<std::string>& text);
};

}  // namespace services::rpc::utils
