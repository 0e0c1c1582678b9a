#pragma once

#include "platform/core/ClassName.h"

#include <memory>
#include <string>

namespace kernel::assets {

// The replaceable hook that may rewrite every asset URL; the base returns it unchanged.
class ProxyManager {
    PLATFORM_CLASS_NAME("kernel.assets::ProxyManager")
public:
    virtual ~ProxyManager() = default;

    // The installed hook, or null when none is.
    static std::shared_ptr<ProxyManager> instance();
    static void setInstance(std::shared_ptr<ProxyManager> hook);

    virtual std::string updateUrl(const std::string& url, const std::string& logicalName);
};

}  // namespace kernel::assets
