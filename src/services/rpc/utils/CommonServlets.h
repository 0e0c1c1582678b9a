#pragma once

#include "platform/core/ClassName.h"

#include <string>

namespace services::rpc::utils {

// The process-wide servlet location and query variables from which content URLs are built. Both are
// empty until the first application context is read.
class CommonServlets {
    PLATFORM_CLASS_NAME("services.rpc.utils::CommonServlets")
public:
    CommonServlets() = delete;

    static void init(const std::string& servletLocation, const std::string& servletVariables);

    // The stored location; else the SERVLET_LOCATION parameter; else "/" (empty texts count as none).
    static std::string servletLocation();
    static const std::string& servletVariables();

    static std::string getThumbnailURLForContentItem(double id, double width = 128, double height = 96);
};

}  // namespace services::rpc::utils
