#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <string>

namespace services::rpc::enums {

// A user's permission on shared content.
class ContentPermissions {
    PLATFORM_CLASS_NAME("services.rpc.enums::ContentPermissions")
public:
    static inline const std::string VIEW = "content_read";
    static inline const std::string COMMENT = "content_comment";

    ContentPermissions() = delete;

    // The two entries, VIEW then COMMENT, each an object with "label" (its caption, looked up on first
    // use) and "value" (the word).
    static const platform::core::Variant::Array& collection();
};

}  // namespace services::rpc::enums
