#pragma once

#include "platform/core/ClassName.h"

#include <string>

namespace kernel::meta {

// Process-wide URL overrides by logical name, for thumbnails and for resources. A later entry for a
// name replaces the earlier one; nothing is ever removed.
class DirectURL {
    PLATFORM_CLASS_NAME("kernel.meta::DirectURL")
public:
    DirectURL() = delete;

    // The stored override, or `fallback` when none is stored or it is empty.
    static std::string getThumbURL(const std::string& logicalName, const std::string& fallback);
    static std::string getResourceURL(const std::string& logicalName, const std::string& fallback);

    static void addThumbURL(const std::string& logicalName, const std::string& url);
    static void addResourceURL(const std::string& logicalName, const std::string& url);
};

}  // namespace kernel::meta
