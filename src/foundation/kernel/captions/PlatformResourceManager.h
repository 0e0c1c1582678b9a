#pragma once

#include "foundation/kernel/captions/IResourceManager.h"
#include "platform/core/ClassName.h"

namespace platform::resources {
class ResourceManager;
}

namespace foundation::kernel::captions {

// The caption lookup's resource manager over the platform's resource bundles.
class PlatformResourceManager : public IResourceManager {
    PLATFORM_CLASS_NAME("foundation.kernel.captions::PlatformResourceManager")
public:
    // The platform's shared resource manager unless another is given.
    PlatformResourceManager();
    explicit PlatformResourceManager(platform::resources::ResourceManager& manager);

    std::optional<std::string> getString(const std::string& bundleName, const std::string& key,
        const std::vector<platform::core::Variant>& parameters, const std::string& locale) override;
    void setLocaleChain(std::vector<std::string> locales) override;

private:
    platform::resources::ResourceManager& m_manager;
};

}  // namespace foundation::kernel::captions
