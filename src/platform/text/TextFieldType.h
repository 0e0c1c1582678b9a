#pragma once

#include <string>

namespace platform::text {

// Whether the user may edit a text field.
struct TextFieldType {
    static inline const std::string DYNAMIC = "dynamic";
    static inline const std::string INPUT = "input";
};

}  // namespace platform::text
